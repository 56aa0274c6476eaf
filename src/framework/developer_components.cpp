/*
 * Ties the developer components to the names by which content refers to them, in one registration
 * call.
 */
#include "framework/developer_components.h"

#include "framework/draw_line.h"
#include "framework/event_listener_test.h"
#include "framework/head_gesture_detect.h"
#include "framework/marrow_test.h"
#include "framework/screenshot.h"
#include "framework/set_marrow_skin.h"
#include "framework/t_item.h"
#include "framework/write_xml.h"
#include "scene/schema.h"

namespace holdout {

void RegisterDeveloperComponents() {
  // The string is the lookup key and is independent of the class name: renaming a class is
  // harmless, but changing its string cuts off content that uses the old one.
  ComponentTypes::Register<SetMarrowSkin>("SetMarrowSkin");
  ComponentTypes::Register<Screenshot>("Screenshot");
  ComponentTypes::Register<WriteXML>("WriteXML");
  ComponentTypes::Register<EventListenerTest>("EventListenerTest");
  ComponentTypes::Register<ItemGeneratorTest>("ItemGeneratorTest");
  ComponentTypes::Register<DrawLine>("DrawLine");
  ComponentTypes::Register<MarrowTest>("MarrowTest");
  ComponentTypes::Register<HeadGestureDetect>("HeadGestureDetect");
}

}  // namespace holdout
