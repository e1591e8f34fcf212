#include "desktop/imgui_layer.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "desktop/ui/font_texture.h"
#ifdef __EMSCRIPTEN__
#include "desktop/web/browser_page.h"
#endif

namespace ih::desktop {

namespace {

// ImGui requires a frame to take some time; two frames at once (the loading frame) take this.
constexpr float kShortestFrame = 1e-4f;

// Puts the on-screen keyboard's candidate window by the field being edited.
void PlaceTextInput(int x, int y) {
  SDL_Rect rect{x, y, 1, 1};
  SDL_SetTextInputRect(&rect);
}

// The backend makes its font texture from the atlas as four bytes a texel, megabytes on the CPU
// for a moment and on the GPU for good. It is handed a one-texel stand-in instead; the fonts'
// coverage goes into that same texture, which the backend still owns, once they are loaded.
unsigned CreateDeviceObjects() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas standIn;
  standIn.TexPixelsRGBA32 = static_cast<unsigned int*>(IM_ALLOC(sizeof(unsigned int)));
  *standIn.TexPixelsRGBA32 = 0xFFFFFFFFu;
  standIn.TexWidth = standIn.TexHeight = 1;
  ImFontAtlas* fonts = io.Fonts;
  io.Fonts = &standIn;
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  io.Fonts = fonts;
  return unsigned(reinterpret_cast<std::intptr_t>(standIn.TexID));
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the game's UI is laid out by the scene, not remembered by ImGui
  io.LogFilename = nullptr;
  io.ImeSetInputScreenPosFn = &PlaceTextInput;
  ImGui_ImplSDL2_InitForOpenGL(window, context);
#ifdef __EMSCRIPTEN__
  ImGui_ImplOpenGL3_Init("#version 300 es");
#else
  ImGui_ImplOpenGL3_Init("#version 330 core");
#endif
  fontTexture_ = CreateDeviceObjects();
  // The on-screen keyboard opens only while a field has the keyboard.
  SDL_StopTextInput();
}

ImGuiLayer::~ImGuiLayer() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiLayer::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
    case SDL_WINDOWEVENT:
      ImGui_ImplSDL2_ProcessEvent(&event);
      break;
    default:
      break;
  }
}

void ImGuiLayer::BeginFrame(const UiPointer& pointer, float seconds) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // The fonts are loaded after the layer is made, so they go up at the first frame.
  if (!fontsUploaded_) UploadFontCoverage(*io.Fonts, fontTexture_);
  fontsUploaded_ = true;
  io.DeltaTime = std::max(seconds, kShortestFrame);
  io.MousePos = pointer.present ? ImVec2(pointer.position.x, pointer.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = pointer.down;
  for (int button = 1; button < 5; ++button) io.MouseDown[button] = false;
  ImGui::NewFrame();
}

void ImGuiLayer::ReloadFonts(const std::function<void(ImFontAtlas&)>& fill) {
  fill(*ImGui::GetIO().Fonts);
  UploadFontCoverage(*ImGui::GetIO().Fonts, fontTexture_);
  fontsUploaded_ = true;
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
}

void ImGuiLayer::Render() {
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawData* ImGuiLayer::Built() const {
  return ImGui::GetDrawData();
}

RenderStats ImGuiLayer::Stats() const {
  RenderStats stats;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return stats;
  for (int list = 0; list < data->CmdListsCount; ++list)
    for (const ImDrawCmd& command : data->CmdLists[list]->CmdBuffer)
      if (!command.UserCallback) stats.Add(long(command.ElemCount / 3));
  return stats;
}

bool ImGuiLayer::Typing() const {
  return ImGui::GetIO().WantTextInput;
}

void ImGuiLayer::FollowTextInput() {
  const bool typing = Typing();
  if (typing == SDL_IsTextInputActive()) return;
  if (typing)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
  web::ShowKeyboard(typing);  // SDL opens no keyboard in a browser: the page's text element does
#endif
}

bool ImGuiLayer::ItemActive() const {
  return ImGui::IsAnyItemActive();
}

}  // namespace ih::desktop
