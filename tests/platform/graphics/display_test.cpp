#include "graphics/display.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "graphics/camera.h"
#include "graphics/draw_list.h"
#include "graphics/fonts.h"
#include "graphics/graphics.h"
#include "graphics/gui.h"
#include "graphics/sorting_layer.h"
#include "graphics/sprite.h"
#include "graphics/sprite_mask.h"
#include "graphics/sprite_renderer.h"
#include "graphics/text_renderer.h"
#include "graphics/texture.h"
#include "resources/resources.h"
#include "scene/log.h"

namespace holdout {

void PrintTo(const Color& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

namespace {

constexpr Color kBackground{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

bool Near(Color a, Color b) {
  constexpr float kTolerance = 0.08f;  // filtering blends a little across texel edges
  return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance &&
         std::abs(a.b - b.b) < kTolerance;
}

std::filesystem::path DataFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
}

/// A headless 320x180 screen with a camera at the origin showing 10 units up and down, over blue.
class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() {
    engine_ = std::make_unique<Engine>(Engine::Options{.clock = std::make_unique<SimulatedClock>(0)});
    Resources::SetDataFolder(DataFolder());
    RegisterGraphicsComponents();
    SortingLayer::Define({"Back", "Front"});
    display_ = std::make_unique<Display>(Display::Options{.width = 320, .height = 180, .headless = true});
    Node* eye = engine_->CreateNode("Camera");
    eye->SetPosition({0, 0, -10});
    camera_ = eye->AddComponent<Camera>();
    camera_->SetOrthographicSize(5);
    camera_->SetBackgroundColor(kBackground);
    square_ = Resources::Load<Sprite>("textures/common/square");
    Log::ResetFaultCount();
  }
  ~DisplayTest() override {
    display_.reset();
    engine_.reset();
  }

  SpriteRenderer* Square(Vec2 at, Color color, const char* layer = "Back", int order = 0, float scale = 1) {
    Node* node = engine_->CreateNode("Square");
    node->SetPosition({at, 0});
    node->SetLocalScale({scale, scale, 1});
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(square_);
    renderer->SetColor(color);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
  }

  /// The colour drawn at a point of the world.
  Color At(Vec2 world) {
    const Vec3 screen = camera_->WorldToScreenPoint({world, 0});
    return screen_.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  void Draw() {
    display_->Draw();
    screen_ = display_->ReadScreen();
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Display> display_;
  Camera* camera_ = nullptr;
  std::shared_ptr<Sprite> square_;
  PixelImage screen_;
};

TEST_F(DisplayTest, SortsByLayerThenOrderThenCreation) {
  ASSERT_TRUE(square_);
  // Each pair overlaps at its own place; the first of each pair is drawn over the second.
  Square({-6, 0}, kRed, "Front", -5);
  Square({-6, 0}, kGreen, "Back", 1000, 2);
  Square({-2, 0}, kGreen, "Back", 7, 2);  // drawn first in creation
  Square({-2, 0}, kRed, "Back", 6);
  Square({2, 0}, kGreen, "Back", 3, 2);
  Square({2, 0}, kRed, "Back", 3);  // same key: the later one is in front
  Square({6, 0}, kRed, "Front", 0, 2)->SetColor({1, 0, 0, 0.5f});
  Draw();
  EXPECT_PRED2(Near, At({-6, 0}), kRed);
  EXPECT_PRED2(Near, At({-6, 0.8f}), kGreen);
  EXPECT_PRED2(Near, At({-2, 0}), kGreen);
  EXPECT_PRED2(Near, At({2, 0}), kRed);
  EXPECT_PRED2(Near, At({2, 0.8f}), kGreen);
  EXPECT_PRED2(Near, At({6, 0}), (Color{0.5f, 0, 0.5f, 1}));  // half red over the blue background
  EXPECT_PRED2(Near, At({0, 4}), kBackground);
  EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(DisplayTest, DrawsWithTheWholeTransformAndFlips) {
  // Two texels, red then green, from the pivot to the right: mirroring shows on which side each lands.
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
  sprite->pixels = {0, 0, 2, 1};
  sprite->bounds = {0, 0, 2, 1};
  struct Case {
    const char* name;
    bool flipX, flipY;
    Vec3 scale;
    float degrees;
    Vec2 red, green;  // world points of the two texels' centres from the node
  };
  const Case cases[] = {
      {"plain", false, false, {1, 1, 1}, 0, {0.5f, 0.5f}, {1.5f, 0.5f}},
      {"flipX", true, false, {1, 1, 1}, 0, {-0.5f, 0.5f}, {-1.5f, 0.5f}},
      {"flipY", false, true, {1, 1, 1}, 0, {0.5f, -0.5f}, {1.5f, -0.5f}},
      {"mirrored by scale", false, false, {-1, 1, 1}, 0, {-0.5f, 0.5f}, {-1.5f, 0.5f}},
      {"flip and mirror undo each other", true, false, {-1, 1, 1}, 0, {0.5f, 0.5f}, {1.5f, 0.5f}},
      {"turned", false, false, {1, 1, 1}, 90, {-0.5f, 0.5f}, {-0.5f, 1.5f}},
      {"scaled and turned", false, false, {2, 2, 1}, 180, {-1, -1}, {-3, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = engine_->CreateNode("Arrow");
    node->SetPosition({0, 0, 0});
    node->SetLocalScale(c.scale);
    node->SetLocalRotation(RotationZ(c.degrees));
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetFlipX(c.flipX);
    renderer->SetFlipY(c.flipY);
    Draw();
    EXPECT_PRED2(Near, At(c.red), kRed);
    EXPECT_PRED2(Near, At(c.green), kGreen);
    EXPECT_PRED2(Near, At(-c.red), kBackground);
    engine_->DestroyImmediate(node);
  }
  Node* flat = engine_->CreateNode("Flat");
  flat->SetLocalScale({0, 1, 1});
  flat->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  Draw();
  EXPECT_PRED2(Near, At({0, 0.5f}), kBackground);
}

TEST_F(DisplayTest, NeighboursAtFractionsOfAPixelMeetWithoutASeam) {
  // A row of squares edge to edge, as the cells of a sliced image lie, at sizes and places that fall
  // between pixels: no background may show between two of them.
  for (const float size : {0.97f, 1.03f, 0.61f}) {
    SCOPED_TRACE(size);
    std::vector<Node*> row;
    const float start = -3.01f;
    for (int i = 0; i < 6; ++i)
      row.push_back(&Square({start + size * i, 0}, kRed, "Back", 0, size)->GetNode());
    Draw();
    const int y = static_cast<int>(camera_->WorldToScreenPoint({0, 0, 0}).y);
    const int left =
        static_cast<int>(std::ceil(camera_->WorldToScreenPoint({start - size / 2 + 0.1f, 0, 0}).x));
    const int right = static_cast<int>(camera_->WorldToScreenPoint({start + size * 5.5f - 0.1f, 0, 0}).x);
    for (int x = left; x <= right; ++x) EXPECT_PRED2(Near, screen_.At(x, y), kRed) << "a seam at pixel " << x;
    for (Node* node : row) engine_->DestroyImmediate(node);
  }
}

TEST_F(DisplayTest, ALargePictureTurnedOnALargeSheetFillsItsWholeQuad) {
  // A backdrop's sky in a shaken frame: a 1200x720 picture in the corner of a sheet 2800 pixels
  // across, turned a little and drawn larger than the screen.
  display_.reset();
  display_ = std::make_unique<Display>(Display::Options{.width = 1024, .height = 768, .headless = true});
  camera_->SetOrthographicSize(16.7f);
  constexpr int kSheet = 2800;
  std::vector<uint8_t> texels(size_t{kSheet} * kSheet * 4, 0);  // clear around the picture
  for (size_t y = 0; y < 720; ++y)
    for (size_t x = 0; x < 1200; ++x) {
      uint8_t* texel = &texels[(y * kSheet + x) * 4];
      texel[0] = texel[3] = 255;
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromPixels(kSheet, kSheet, texels);
  sprite->pixels = {0, 0, 1200, 720};
  sprite->bounds = {-40, -25, 80, 50};
  Node* sky = engine_->CreateNode("Sky");
  sky->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  for (const float degrees : {-8.6f, 8.6f}) {
    SCOPED_TRACE(degrees);
    sky->SetLocalRotation(RotationZ(degrees));
    Draw();
    int bare = 0;
    for (int y = 0; y < screen_.Height(); y += 8)
      for (int x = 0; x < screen_.Width(); x += 8) bare += !Near(screen_.At(x, y), kRed);
    EXPECT_EQ(bare, 0);
  }
}

TEST_F(DisplayTest, TurnedQuadsAreTintedAndBlendedAsUprightOnes) {
  // Half-clear orange over the blue background, upright on the left and turned on the right; a turned
  // one over a turned one on top of both.
  constexpr Color kHalfOrange{1, 0.5f, 0, 0.5f};
  constexpr Color kBlended{0.5f, 0.25f, 0.5f, 1};
  Square({-4, 0}, kHalfOrange, "Back", 0, 2);
  for (const float degrees : {10.0f, 55.0f})
    Square({4, 0}, kHalfOrange, "Back", 0, 2)->GetNode().SetLocalRotation(RotationZ(degrees));
  Square({0, 3}, kRed, "Back", 0, 2)->GetNode().SetLocalRotation(RotationZ(20));
  Square({0, 3}, kGreen, "Front", 0, 1)->GetNode().SetLocalRotation(RotationZ(45));
  Draw();
  EXPECT_PRED2(Near, At({-4, 0}), kBlended);
  EXPECT_PRED2(Near, At({4, 0}), (Color{0.75f, 0.375f, 0.25f, 1}));  // twice over
  EXPECT_PRED2(Near, At({5.28f, 0.23f}), kBlended);                  // only in the corner of one
  EXPECT_PRED2(Near, At({0, 3}), kGreen);
  EXPECT_PRED2(Near, At({0.6f, 3}), kGreen);  // a corner of the diamond
  EXPECT_PRED2(Near, At({0.7f, 3.5f}), kRed);
  EXPECT_PRED2(Near, At({0, 4.5f}), kBackground);
  EXPECT_EQ(screen_.At(160, 90).a, 1);  // the picture stays opaque
}

TEST_F(DisplayTest, CullsWhatIsOffScreenBeforeDrawing) {
  Square({30, 0}, kRed);
  Square({0, -40}, kRed);
  Square({12, 0}, kGreen, "Back", 0, 8);  // its centre is off screen but its left half is on it
  Node* hidden = Square({0, 0}, kRed)->NodeRef().Get();
  hidden->SetActive(false);
  Draw();
  const Display::Stats& stats = display_->LastStats();
  EXPECT_EQ(stats.culled, 2);
  EXPECT_EQ(stats.renderers, 1);
  EXPECT_EQ(stats.quads, 1);
  EXPECT_PRED2(Near, At({8.5f, 0}), kGreen);
  EXPECT_PRED2(Near, At({0, 0}), kBackground);
}

TEST_F(DisplayTest, MasksClipTheRenderersInTheirRange) {
  // A mask over orders 0 to 10 of the back layer at x = 3, and one over orders 20 to 30 at x = -3.
  const auto mask = [&](float x, int back, int front) {
    Node* node = engine_->CreateNode("Mask");
    node->SetPosition({x, 0, 0});
    node->SetLocalScale({2, 2, 1});
    auto* window = node->AddComponent<SpriteMask>();
    window->SetSprite(square_);
    window->SetRange("Back", back, "Back", front);
  };
  mask(3, -1, 10);
  mask(-3, 19, 30);
  SpriteRenderer* inside = Square({3, 0}, kGreen, "Back", 0, 4);
  inside->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  inside->GetNode().SetLocalRotation(RotationZ(45));  // turned quads are clipped as well
  Square({-3, 0}, kRed, "Back", 25, 4)->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Square({0, 3}, kYellow, "Back", 50, 1)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);  // no mask
  Square({6, 3}, kYellow, "Back", 5, 1);  // meets no mask at all
  Draw();
  EXPECT_PRED2(Near, At({3, 0}), kGreen);
  EXPECT_PRED2(Near, At({3.8f, 0.8f}), kGreen);
  EXPECT_PRED2(Near, At({4.5f, 0}), kBackground);
  EXPECT_PRED2(Near, At({-3, 0}), kBackground);
  EXPECT_PRED2(Near, At({-4.5f, 0}), kRed);
  EXPECT_PRED2(Near, At({-3, 1.5f}), kRed);
  EXPECT_PRED2(Near, At({0, 3}), kBackground);
  EXPECT_PRED2(Near, At({6, 3}), kYellow);
}

TEST_F(DisplayTest, CameraMapsBetweenWorldAndScreen) {
  camera_->GetNode().SetPosition({2, 1, -10});
  EXPECT_EQ(camera_->WorldToScreenPoint({2, 1, 0}), Vec3(160, 90, 10));
  const Vec3 corner = camera_->WorldToScreenPoint({2 + 5 * 16.0f / 9, 6, 0});
  EXPECT_NEAR(corner.x, 320, 1e-3);
  EXPECT_NEAR(corner.y, 180, 1e-3);
  EXPECT_EQ(camera_->ScreenToWorldPoint({0, 0, 10}), Vec3(2 - 5 * 16.0f / 9, -4, 0));
  camera_->GetNode().SetRotation(RotationZ(90));
  const Vec3 back = camera_->ScreenToWorldPoint(camera_->WorldToScreenPoint({3, -2, 0}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, -2, 1e-4);
  // The view keeps its height and takes the window's shape.
  display_->SetSize(180, 180);
  EXPECT_FLOAT_EQ(camera_->Aspect(), 1);
  camera_->GetNode().SetRotation(RotationZ(0));
  EXPECT_FLOAT_EQ(camera_->WorldRect().width, 10);
  EXPECT_EQ(Camera::Main(), camera_);
}

TEST_F(DisplayTest, SpritesComeFromTheirSheet) {
  ASSERT_TRUE(square_);
  EXPECT_EQ(square_->pixels.width, 75);
  EXPECT_EQ(square_->bounds, (Rect{-0.5f, -0.5f, 1, 1}));
  const auto disc = Resources::Load<Sprite>("textures/common/disc");
  ASSERT_TRUE(disc);
  EXPECT_EQ(disc->texture, square_->texture);  // one atlas for the sheet
  EXPECT_FALSE(Resources::Load<Sprite>("textures/common/nothing"));
  EXPECT_GT(Log::FaultCount(), 0);
}

TEST_F(DisplayTest, TextInTheWorldAndLabelsOverIt) {
  Node* node = engine_->CreateNode("Text");
  node->SetPosition({-8, 4, 0});
  auto* text = node->AddComponent<TextRenderer>();
  text->SetText("WAVE 12");
  text->SetSize(1.5f);
  text->SetColor(kYellow);
  text->SetSortingLayerName("Front");
  Square({-7, 3.5f}, kRed, "Back", 0, 3);
  Gui::Label({200, 20, 100, 40}, "当前关卡数:", kWhite, 24);
  Draw();
  // Some of the text's box is yellow over the red square, and the label writes white inside its rect.
  int yellow = 0, white = 0, whiteOutside = 0;
  for (int y = 0; y < screen_.Height(); ++y)
    for (int x = 0; x < screen_.Width(); ++x) {
      const Color pixel = screen_.At(x, y);
      yellow += Near(pixel, kYellow);
      const bool inLabel = x >= 200 && x < 300 && y >= 20 && y < 60;
      (inLabel ? white : whiteOutside) += Near(pixel, kWhite);
    }
  EXPECT_GT(yellow, 50);
  EXPECT_GT(white, 30);
  EXPECT_EQ(whiteOutside, 0);
  // Characters the display face lacks are set in the fallback face.
  const Vec2 mixed = Fonts::Measure("当前", FontFace::Display, 24);
  EXPECT_GT(mixed.x, 30);
  EXPECT_EQ(mixed.x, Fonts::Measure("当前", FontFace::Fallback, 24).x);
  EXPECT_EQ(Log::FaultCount(), 0);
  // Labels last only one frame.
  Draw();
  white = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 200; x < 300; ++x) white += Near(screen_.At(x, y), kWhite);
  EXPECT_EQ(white, 0);
}

/// Writes a label on every interface pass.
class Caption final : public Component {
 protected:
  void OnGui() override { Gui::Label(Gui::FromTopLeft({0, 0, 320, 90}), "WAVE", kWhite, 60); }
};

TEST_F(DisplayTest, TheFrameLoopDrawsLabelsOfItsInterfacePass) {
  engine_->AddSystem(*display_);
  engine_->CreateNode("Caption")->AddComponent<Caption>();
  engine_->Frame();
  screen_ = display_->ReadScreen();
  int top = 0, bottom = 0;
  for (int y = 0; y < screen_.Height(); ++y)
    for (int x = 0; x < screen_.Width(); ++x) (y >= 90 ? top : bottom) += Near(screen_.At(x, y), kWhite);
  EXPECT_GT(top, 200);
  EXPECT_EQ(bottom, 0);
  engine_->RemoveSystem(*display_);
}

TEST_F(DisplayTest, ScreenDrawersDrawOverTheWorldInsideTheirClip) {
  struct Panel final : ScreenDrawer {
    void DrawScreen(DrawList& list) override {
      list.AddRect({0, 0, 320, 180}, kYellow, {0, 1}, Rect{10, 10, 50, 50});
      list.AddRect({0, 0, 320, 180}, kRed, {0, 0}, Rect{0, 0, 20, 20});  // sorted under the yellow
    }
  } panel;
  ScreenDrawer::Register(panel);
  Square({0, 0}, kGreen, "Front", 0, 20);
  Draw();
  ScreenDrawer::Unregister(panel);
  EXPECT_PRED2(Near, screen_.At(30, 30), kYellow);
  EXPECT_PRED2(Near, screen_.At(15, 15), kYellow);
  EXPECT_PRED2(Near, screen_.At(5, 5), kRed);
  EXPECT_PRED2(Near, screen_.At(100, 100), kGreen);
}

TEST_F(DisplayTest, SavesTheScreenAsPngAndJpeg) {
  Square({0, 0}, kRed, "Back", 0, 3);
  Draw();
  const auto file = support::TestFolder("holdout_display_test") += ".png";
  std::filesystem::remove(file);
  ASSERT_TRUE(display_->SaveScreenshot(file));
  const auto image = Texture::Load(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 320);
  EXPECT_EQ(image->Height(), 180);
  const auto photo = support::TestFolder("holdout_display_test") += ".jpg";
  ASSERT_TRUE(display_->ReadScreen().SaveJpg(photo));
  EXPECT_TRUE(Texture::Load(photo));
  std::filesystem::remove(file);
  std::filesystem::remove(photo);
}

TEST_F(DisplayTest, AnImageReadOnFirstDrawDrawsTheSameAndABrokenOneFaultsOnce) {
  // A picture of a red square on blue, saved and then drawn over the whole screen through a sprite.
  Square({0, 0}, kRed, "Back", 0, 3);
  Draw();
  const auto file = support::TestFolder("holdout_late_image") += ".png";
  ASSERT_TRUE(display_->SaveScreenshot(file));
  engine_->DestroyImmediate(engine_->FindRoot("Square"));
  const auto drawn = [&](const std::filesystem::path& image) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Load(image);
    if (!sprite->texture) return Color{};
    EXPECT_EQ(sprite->texture->Width(), 320);
    sprite->pixels = {0, 0, 320, 180};
    sprite->bounds = {-8.889f, -5, 17.778f, 10};
    Node* node = engine_->CreateNode("Picture");
    node->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    Draw();
    engine_->DestroyImmediate(node);
    return At({0, 0});
  };
  Texture::SetDecodeOnFirstDraw(true);
  EXPECT_PRED2(Near, drawn(file), kRed);

  // Its header whole, the rest cut short: measured at load, refused at the first draw, only once.
  const auto cut = support::TestFolder("holdout_cut_image") += ".png";
  std::filesystem::copy_file(file, cut, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(cut, 64);
  EXPECT_PRED2(Near, drawn(cut), kBackground);
  display_->Draw();
  EXPECT_EQ(Log::FaultCount(), 1);
  Texture::SetDecodeOnFirstDraw(false);
  std::filesystem::remove(file);
  std::filesystem::remove(cut);
}

TEST(DisplayWindow, FailsInOneLineWithoutAVideoDevice) {
  setenv("SDL_VIDEODRIVER", "absent", 1);
  try {
    Display display(Display::Options{});
    ADD_FAILURE() << "a window opened";
  } catch (const DisplayError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("window"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DisplayTest, AWindowDrawsWhatHeadlessDraws) {
  std::unique_ptr<Display> window;
  try {
    window = std::make_unique<Display>(Display::Options{.width = 320, .height = 180, .vsync = false});
  } catch (const DisplayError& error) {
    GTEST_SKIP() << error.what();
  }
  if (window->Size() != display_->Size()) GTEST_SKIP() << "the window was given another size";
  Square({-3, 0}, kRed, "Front", 0, 2)->GetNode().SetLocalRotation(RotationZ(30));
  Square({3, 1}, kGreen, "Back", 0, 3)->SetFlipX(true);
  window->Draw();
  const PixelImage shown = window->ReadScreen();
  display_->Draw();
  const PixelImage headless = display_->ReadScreen();
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) differing += !Near(shown.At(x, y), headless.At(x, y));
  // Edges may be smoothed a little differently; the picture is the same.
  EXPECT_LT(differing, shown.Width() * shown.Height() / 100);
}
}  // namespace
}  // namespace holdout
