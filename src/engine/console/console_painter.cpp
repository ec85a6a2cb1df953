/*
 * Turns the console's state into Dear ImGui widgets, and ImGui's draw lists into a mesh of the
 * engine. Each painter has an ImGui context of its own and makes it current before using it.
 * Update runs one whole ImGui frame; a press in it does not act at once but leaves an action,
 * which goes back to the caller to be run when the frame is over. Fill reads the draw data that
 * the last Update left in the context, so it can run any number of times between updates.
 */
#include "engine/console/console_painter.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstring>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/console/console.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/graphic_mesh.h"
#include "font_files.h"

namespace engine {
namespace {

using Action = std::function<void()>;

constexpr float kFontSize = 17;
// The least time step passed on, because ImGui requires one above zero.
constexpr float kShortestFrame = 1e-4f;

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

/// A stretch of a label in one colour.
struct Run {
  std::string text;
  Color color;
};

// Cuts a label into runs, opening a new one at each tag with the colour reached so far. A size tag
// is swallowed without effect, and a tag that is unknown or never closed stays as text.
std::vector<Run> ParseTags(std::string_view label) {
  std::vector<Run> runs(1);
  while (!label.empty()) {
    const bool isTag = label.starts_with("<alpha=#") || label.starts_with("<color=#") || label.starts_with("<size=");
    const std::size_t end = isTag ? label.find('>') : label.npos;
    if (end == label.npos) {
      runs.back().text += label.front();
      label.remove_prefix(1);
      continue;
    }
    // What stands between "=" and ">": "#ff8a3d" for "<color=#ff8a3d>".
    const std::string_view argument = label.substr(label.find('=') + 1, end - label.find('=') - 1);
    Color color = runs.back().color;
    // "#80" is put behind a white, as "#ffffff80", and only the alpha of the result is used. An
    // argument that cannot be read keeps the current colour.
    if (label.starts_with("<alpha"))
      color.a = Color::FromHex("#ffffff" + std::string(argument.substr(1))).value_or(color).a;
    if (label.starts_with("<color")) color = Color::FromHex(argument).value_or(color);
    runs.push_back({{}, color});
    label.remove_prefix(end + 1);
  }
  // Done last, since the loop relies on there being a run at the back. A blank label ends up with
  // no runs at all.
  std::erase_if(runs, [](const Run& run) { return Trim(run.text).empty(); });
  return runs;
}

void DrawText(std::string_view label) {
  for (Run& run : ParseTags(label)) {
    // The next run is placed by `SameLine`, so a line break at the end of this one would only make
    // it taller, not move the next one down.
    run.text.erase(run.text.find_last_not_of('\n') + 1);
    ImGui::PushTextWrapPos();
    // The text goes in as an argument, so that a percent sign in a label is not taken for a
    // format.
    ImGui::TextColored(ToImGui(run.color), "%s", run.text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SameLine(0, 0);
  }
  // Ends the line that the last `SameLine` kept open.
  ImGui::NewLine();
}

bool DrawButton(std::string_view label) {
  // An ImGui button has a single text colour, so this one is made without a visible label and the
  // runs are drawn over it, starting inside its padding. Its ID is the same each time, and the
  // `PushID` in `DrawRows` tells the rows apart.
  const bool pressed = ImGui::Button("##button", {-1, 0});
  const ImVec2 corner = ImGui::GetItemRectMin();
  ImVec2 pen{corner.x + ImGui::GetStyle().FramePadding.x, corner.y + ImGui::GetStyle().FramePadding.y};
  for (const Run& run : ParseTags(label)) {
    ImGui::GetWindowDrawList()->AddText(pen, ImGui::GetColorU32(ToImGui(run.color)), run.text.c_str());
    pen.x += ImGui::CalcTextSize(run.text.c_str()).x;
  }
  return pressed;
}

void DrawRows(ConsoleNode& parent, Action& action);

/// True when the row was pressed or changed.
bool DrawRow(ConsoleNode& row, Action& action) {
  switch (row.kind) {
    using enum ConsoleNode::Kind;
    case Category: {
      if (row.children.empty()) return false;
      // `expanded` only sets how the category starts out. After that ImGui remembers the fold by
      // ID, and nothing is written back to the row.
      const int flags = ImGuiTreeNodeFlags_Framed | (row.expanded ? ImGuiTreeNodeFlags_DefaultOpen : 0);
      if (ImGui::TreeNodeEx(row.label.c_str(), flags)) {
        DrawRows(row, action);
        ImGui::TreePop();
      }
      return false;
    }
    case Text: DrawText(row.label); return false;
    case Input:
    case NumberInput:
      ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x / 2);
      // Edits `row.value` in place and reports each change, not just the final one.
      return ImGui::InputText(
          row.label.c_str(), &row.value,
          row.kind == NumberInput ? ImGuiInputTextFlags_CharsScientific | ImGuiInputTextFlags_AutoSelectAll : 0);
    case Checkbox: {
      bool ticked = row.value == "true";
      if (!ImGui::Checkbox(row.label.c_str(), &ticked)) return false;
      row.value = ticked ? "true" : "false";
      return true;
    }
    case Button: return DrawButton(row.label);
  }
  return false;
}

void DrawRows(ConsoleNode& parent, Action& action) {
  int index = 0;
  for (ConsoleNode& row : parent.children) {
    // The position serves as ID, so rows with equal labels do not get mixed up.
    ImGui::PushID(index++);
    // Holds copies of the callback and the value, so it does not depend on the row when it runs
    // later. Should several rows report in one frame, the last one wins.
    if (DrawRow(row, action)) action = [run = row.action, value = row.value] { run(value); };
    ImGui::PopID();
  }
}

void DrawLog(const Console& console, bool follow) {
  ImGui::PushTextWrapPos();
  for (const LogEntry& entry : console.Entries()) {
    const Color color = entry.level == LogLevel::Info      ? Color{0.8f, 0.83f, 0.92f}
                        : entry.level == LogLevel::Warning ? Color{1, 0.79f, 0.24f}
                                                           : Color{1, 0.42f, 0.47f};
    ImGui::TextColored(ToImGui(color), "%s%s%s", entry.context.c_str(), entry.context.empty() ? "" : ": ",
                       entry.message.c_str());
  }
  ImGui::PopTextWrapPos();
  // Follows new entries only when the view is already at the bottom, so someone reading further up
  // is not pulled away.
  if (follow && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void DrawToolbar(Console& console, Action& action) {
  // Only notes the press. Running it here could pop the view or clear the log while the rest of
  // the frame is still drawing them.
  const auto button = [&](const std::string& name, Action onPress) {
    if (ImGui::Button(name.c_str())) action = std::move(onPress);
    ImGui::SameLine();
  };
  button("Close", [&console] { console.SetOpen(false); });
  if (ConsoleView* view = console.Top()) {
    button("Back", [&console] { console.Back(); });
    button("Refresh", [view] { view->Invalidate(); });
    ImGui::TextUnformatted(view->Title().c_str());
  } else {
    button("Clear", [&console] { console.ClearEntries(); });
    // The reference to `command` outlives the frame, as the console fills its list of commands
    // only in its constructor.
    for (const auto& command : console.Commands())
      button(command->Name(), [&console, &command] { console.Run(*command); });
    ImGui::NewLine();
  }
  ImGui::Separator();
}

void FeedKeys(ImGuiIO& io) {
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
  for (const auto& [theirs, ours] : {std::pair{ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Enter, Key::Enter}}) {
    const int slot = io.KeyMap[theirs] = static_cast<int>(ours);
    io.KeysDown[slot] = Input::WasPressed(ours);
    // The engine reports presses, not held keys: each one is new.
    io.KeysDownDuration[slot] = -1;
  }
}

// Indices of the piece count from its own first vertex, so they are shifted by the vertices
// already there: after 6 of them, triangle 0, 1, 2 becomes 6, 7, 8. `first` must therefore be read
// before any are added.
void Append(GraphicMesh& mesh, const GraphicMesh& piece) {
  const int first = static_cast<int>(mesh.Vertices().size());
  for (const GraphicMesh::Vertex& vertex : piece.Vertices())
    mesh.AddVertex(vertex.position, ToColor(vertex.color), vertex.uv);
  const auto& indices = piece.Indices();
  for (std::size_t i = 0; i < indices.size(); i += 3)
    mesh.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

Ref<Texture> BuildFont(ImFontAtlas& atlas, float size) {
  // Without both files nothing is added, and ImGui falls back on its built-in font when the pixels
  // are asked for.
  if (std::filesystem::exists(OSTREL_LATIN_FONT) && std::filesystem::exists(OSTREL_CHINESE_FONT)) {
    atlas.AddFontFromFileTTF(OSTREL_LATIN_FONT, size);
    ImFontConfig fallback;
    // Merges the Chinese glyphs into the font before it, which still supplies the characters it
    // has itself.
    fallback.MergeMode = true;
    // Less oversampling keeps the atlas smaller, which matters with thousands of glyphs.
    fallback.OversampleH = 1;
    atlas.AddFontFromFileTTF(OSTREL_CHINESE_FONT, size, &fallback, atlas.GetGlyphRangesChineseSimplifiedCommon());
  }
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  Bitmap bitmap(width, height);
  // The atlas owns `pixels`, so the texture gets a copy.
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), pixels, bitmap.pixels.size() * sizeof(Color32));
  return Texture::Create(std::move(bitmap));
}

}  // namespace

ConsolePainter::ConsolePainter(float scale) : _scale(scale), _context(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(_context);
  // Keeps ImGui from saving its window settings to a file.
  ImGui::GetIO().IniFilename = nullptr;
  _font = BuildFont(*ImGui::GetIO().Fonts, std::round(kFontSize * scale));

  ImGuiStyle& style = ImGui::GetStyle();
  style.FramePadding = {10, 8};
  style.FrameRounding = 6;
  style.IndentSpacing = 12;
  style.WindowBorderSize = 0;
  style.Colors[ImGuiCol_WindowBg] = {0.08f, 0.09f, 0.2f, 1};
  // Has to follow the sizes set above, which it multiplies: at scale 2 the frame padding becomes
  // 20 by 16.
  style.ScaleAllSizes(scale);
}

ConsolePainter::~ConsolePainter() {
  ImGui::DestroyContext(_context);
  // `_font` is a weak handle, so the texture would not go away with it.
  Destroy(_font);
}

Action ConsolePainter::Update(Console& console, Vec2 size, const Gestures& gestures) {
  // Built before the frame begins, since that may throw.
  ConsoleView* view = console.Top();
  // The rows stay valid through the frame, because whatever could rebuild them waits in `action`.
  ConsoleNode* rows = view ? &view->Rows() : nullptr;

  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {size.x, size.y};
  io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
  io.MousePos = {gestures.pointer.x, gestures.pointer.y};
  io.MouseDown[0] = gestures.pressed;
  FeedKeys(io);

  Action action;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  DrawToolbar(console, action);
  // Each page keeps its own scroll position and folds.
  ImGui::BeginChild(view ? view->Title().c_str() : "Log");
  if (gestures.scroll != 0) ImGui::SetScrollY(ImGui::GetScrollY() + gestures.scroll);
  if (rows) {
    DrawRows(*rows, action);
  } else {
    DrawLog(console, gestures.scroll == 0);
  }
  ImGui::EndChild();
  ImGui::End();
  ImGui::Render();
  return action;
}

void ConsolePainter::Fill(GraphicMesh& mesh, const Rect& rect) const {
  ImGui::SetCurrentContext(_context);
  const ImDrawData* data = ImGui::GetDrawData();
  // There is no draw data until a first frame has been rendered.
  if (!data) return;
  const auto place = [&](float x, float y) {
    // ImGui counts y downwards and the mesh upwards, hence the flip: in a frame of 540 by 960, the
    // point (270, 240) lands at 0.5 of the width and 0.75 of the height of `rect`.
    return rect.Min() + rect.Size() * Vec2(x / data->DisplaySize.x, 1 - y / data->DisplaySize.y);
  };

  mesh.SetTexture(_font);
  GraphicMesh piece;
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      piece.Clear();
      for (int i = 0; i < static_cast<int>(command.ElemCount); ++i) {
        // Looks each index up and gives it a vertex of its own, so every three in a row form a
        // triangle. The indices are relative to the command's `VtxOffset`.
        const ImDrawVert& vertex = list->VtxBuffer[command.VtxOffset + list->IdxBuffer[command.IdxOffset + i]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        piece.AddVertex(place(vertex.pos.x, vertex.pos.y), {color.x, color.y, color.z, color.w},
                        {vertex.uv.x, vertex.uv.y});
        if (i % 3 == 2) piece.AddTriangle(i - 2, i - 1, i);
      }
      // One mesh has one scissor, so each command is cut to its own.
      const Vec2 upperLeft = place(command.ClipRect.x, command.ClipRect.y);
      const Vec2 lowerRight = place(command.ClipRect.z, command.ClipRect.w);
      // The directions point outwards from the clip rectangle: left and up from one corner, right
      // and down from the other.
      piece.Cut(upperLeft, {-1, 0});
      piece.Cut(upperLeft, {0, 1});
      piece.Cut(lowerRight, {1, 0});
      piece.Cut(lowerRight, {0, -1});
      Append(mesh, piece);
    }
  }
}

}  // namespace engine
