# Encodes each level source with protoc and joins the messages into one level file: joined messages
# read as one whose lists hold every file's entries, in file order.
# Arguments: PROTOC, PROTO (the schema), MESSAGE, OUTPUT, WORK (a folder for the parts), SOURCES (a list).
get_filename_component(schema_dir ${PROTO} DIRECTORY)
file(MAKE_DIRECTORY ${WORK})
set(parts "")
foreach(source IN LISTS SOURCES)
  get_filename_component(name ${source} NAME_WE)
  set(part ${WORK}/${name}.bin)
  execute_process(COMMAND ${PROTOC} --proto_path=${schema_dir} --encode=${MESSAGE} ${PROTO}
    INPUT_FILE ${source} OUTPUT_FILE ${part} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${source}: ${errors}")
  endif()
  list(APPEND parts ${part})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts} OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not join the level files")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
