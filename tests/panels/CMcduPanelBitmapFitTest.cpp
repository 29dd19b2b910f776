// Both MCDU panels and the data screen on the generated bitmap tree, at the places the cockpit
// manager gives them: every key and lamp loads, and none overlaps another or the screen.
#include "support/BuildPaths.h"
#include "BitmapFitFixture.h"

#include "panels/CDataScreen.h"
#include "panels/CMcduPanel.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

#ifdef PLANDOR_GENERATED_BITMAPS
using CMcduPanelBitmapFitTest = BitmapFitFixture;

TEST_F(CMcduPanelBitmapFitTest, KeysLampsAndScreenDoNotOverlap)
{
    // Places 8, 9 and 23 of the cockpit picture; the screens' clear rectangles.
    const int32_t origins[2][2] = {{765, 2584}, {1528, 2586}};
    const PanelRect screens[2] = {{820, 2630, 1037, 2800}, {1580, 2630, 1797, 2800}};
    for (int32_t side = 0; side < 2; ++side) {
        CMcduPanel panel;
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), origins[side][1], origins[side][0], side))
            << panel.GetErrorText();
        placed.clear();
        placed.push_back({"screen", screens[side]});
        for (int32_t i = 0; i < CMcduPanel::kLskCount; ++i) {
            Add(panel.GetLskKey(i), "lsk " + std::to_string(i));
        }
        for (int32_t i = 0; i < CMcduPanel::kPageKeyCount; ++i) {
            Add(panel.GetPageKey(i), "page " + std::to_string(i));
        }
        for (int32_t i = 0; i < CMcduPanel::kAlphaCount; ++i) {
            Add(panel.GetAlphaKey(i), "alpha " + std::to_string(i));
        }
        Add(panel.GetClearKey(), "clr");
        for (int32_t i = 0; i < CMcduPanel::kLampCount; ++i) {
            Add(panel.GetLamp(i), "lamp " + std::to_string(i));
        }
        for (size_t a = 0; a < placed.size(); ++a) {
            for (size_t b = a + 1; b < placed.size(); ++b) {
                EXPECT_FALSE(Overlap(placed[a].rect, placed[b].rect))
                    << "side " << side << ": " << placed[a].name << " and " << placed[b].name;
            }
        }
    }
    CDataScreen data;
    data.SetAircraftType(13);
    ASSERT_TRUE(data.Initialise(buildpaths::GeneratedBitmaps(), 2190, 806)) << data.GetErrorText();
    placed.clear();
    for (int32_t i = 0; i < CDataScreen::kKeyCount; ++i) {
        Add(*data.GetKey(i), "data " + std::to_string(i));
    }
    for (size_t a = 0; a < placed.size(); ++a) {
        for (size_t b = a + 1; b < placed.size(); ++b) {
            EXPECT_FALSE(Overlap(placed[a].rect, placed[b].rect)) << placed[a].name << " and " << placed[b].name;
        }
    }
}

// Every character key shows its own legend: the R and W keys once lost theirs to the colour words
// of the generator and both read "?".
TEST(CMcduPanelKeyFaces, EveryCharacterKeyHasAFaceOfItsOwn)
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) {
        names.push_back(std::string(1, c));
    }
    for (char c = '0'; c <= '9'; ++c) {
        names.push_back(std::string(1, c));
    }
    for (const char* name : {"Minus", "Plus", "Ovfy", "Point", "Slash", "Clr"}) {
        names.push_back(name);
    }
    std::map<std::string, std::string> faceOwner;
    for (const std::string& name : names) {
        const std::string path = std::string(buildpaths::GeneratedBitmaps()) + "/Buttons/Mcdu" + name + "/OffOut.bmp";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto [at, added] = faceOwner.emplace(face, name);
        EXPECT_TRUE(added) << "the " << name << " key shows the face of the " << at->second << " key";
    }
}
#endif

} // namespace
