// Every picture, clip and sound that the tables and scripts name is in the pack, at its size and in its scene.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content/shipped_pack.h"
#include "engine/video.h"
#include "world/animations.h"
#include "world/closeups.h"
#include "world/images.h"
#include "world/locations.h"

namespace {

using engine::Resources;
using namespace world;

// Pads the number to three digits, so location 7 gives "Loc007", the scene name that Listed looks
// up under "scenes/".
std::string Loc(int location) { return fmt::format("Loc{:03}", location); }

// The pictures and clips that a scene lists.
std::set<std::string> Listed(const std::string& scene) {
  // Being a set, it folds a name that several components list into one entry.
  std::set<std::string> names;
  // A scene that the pack lacks gives an empty set here, so it shows up as pictures that are not
  // listed and not as a failed load.
  if (!Resources::Find("scenes/" + scene)) return names;
  const engine::Node root = Resources::LoadXml("scenes/" + scene);
  // The components are taken from the root's first child alone; names deeper down or under a later
  // child do not count as listed.
  for (const engine::Node& component : root.children.at(0).children) {
    for (const char* field : {"Textures", "Videos"}) {
      for (const std::string& name : component.Get<std::vector<std::string>>(field, {})) names.insert(name);
    }
  }
  return names;
}

// The pack has the picture, it shows something, and it is `frames` of the given size in a grid.
void ExpectPicture(const std::string& name, int width, int height, const std::string& scene = "", int frames = 1) {
  // Puts the name on each failure below, since the tests send long runs of pictures through these
  // same lines.
  SCOPED_TRACE(name);
  const engine::TexturePtr texture = Resources::LoadTexture("gfx/" + name);
  // A failed ASSERT leaves this helper but not the test that called it, so the next picture is
  // still checked. The lines below need a texture that is not null.
  ASSERT_TRUE(texture) << "is missing";
  // The grid is worked out from the texture itself, in units free of density. For 24 frames of 64
  // by 64 in a texture 1024 wide at density 2, 1024 / 2 / 64 gives 8 columns and (24 + 7) / 8
  // gives 3 rows, so the height must be 3 * 64 * 2 = 384.
  const int columns = texture->width() / texture->density() / width;
  // A texture narrower than one frame has 0 columns. The max keeps the division defined, and the
  // width check below then fails because it expects 0.
  const int rows = (frames + columns - 1) / std::max(1, columns);
  // The min rejects a sheet with room for more columns than it has frames, and a width that is no
  // whole number of frames fails too, because the division above dropped the rest.
  EXPECT_EQ(texture->width(), std::min(columns, frames) * width * texture->density());
  EXPECT_EQ(texture->height(), rows * height * texture->density());
  // One pixel with alpha above 8 is enough; a picture with nothing but fainter ones counts as
  // blank.
  EXPECT_TRUE(std::ranges::any_of(texture->Pixels(), [](engine::Pixel pixel) { return pixel.a > 8; })) << "is blank";
  // Without a scene name the listing is not checked. Scenes list pictures with their "gfx/"
  // prefix, so it is put back here.
  EXPECT_TRUE(scene.empty() || Listed(scene).contains("gfx/" + name)) << "is not listed in " << scene;
}

void ExpectClip(const std::string& name) {
  SCOPED_TRACE(name);
  // A clip goes with a still of the same name under gfx/VideoFF. Both are loaded before the
  // assertion, because the last check reads the two of them.
  const engine::VideoClipPtr clip = engine::VideoClip::Load("video/" + name);
  const engine::TexturePtr first_frame = Resources::LoadTexture("gfx/VideoFF/" + name);
  ASSERT_TRUE(clip && first_frame) << "is missing";
  EXPECT_GT(clip->length, 0.1);
  // The sizes are compared in raw pixels, without regard to density, so a still at another
  // resolution fails even if its shape is the same.
  EXPECT_EQ(std::pair(clip->width, clip->height), std::pair(first_frame->width(), first_frame->height()));
}

TEST_F(ShippedPack, HasEveryLocationAtDoubleResolutionWithItsSounds) {
  for (int location = 0; location < LOC::NUMLOCS; ++location) {
    const std::string name = fmt::format("loc/LBG{:03}", location);
    ExpectPicture(name, 1024, 600, Loc(location));
    // ExpectPicture scales by the texture's own density and so passes at any resolution. Looking
    // for the ".hd" entry is what holds the backgrounds to the double one.
    EXPECT_TRUE(Resources::Find("gfx/" + name + ".hd")) << name;
    // The table is indexed by the same number as the background, so the order of its rows must
    // match the numbers of the files.
    const LOC::Location& row = LOC::LOCS[location];
    EXPECT_TRUE(Resources::Find(fmt::format("snd/m{:02}", row.music))) << "music " << row.music;
    // A negative ambient number means that the location has none. Music has no such way out: each
    // location's number must lead to a sound, 3 to "snd/m03".
    EXPECT_TRUE(row.ambient < 0 || Resources::Find(fmt::format("snd/a{:02}", row.ambient)))
        << "ambience " << row.ambient;
  }
}

TEST_F(ShippedPack, HasEveryOverlayAndAnimation) {
  // A row's place in the table is the number in its file name. The row++ sits in the argument, so
  // each row must reach ExpectPicture exactly once or the later names shift.
  for (int row = 0; const auto& image : LI::LOCIMGS) {
    ExpectPicture(fmt::format("limg/LI{:03}", row++), image.width, image.height, Loc(image.location));
  }
  for (int row = 0; const auto& sheet : ANIM::LOCANIMS) {
    // last_frame counts from 0, so a sheet whose last frame is 11 must hold 12.
    ExpectPicture(fmt::format("Anim/LA{:03}", row++), sheet.width, sheet.height, Loc(sheet.location),
                  sheet.last_frame + 1);
  }
}

TEST_F(ShippedPack, HasEveryCloseup) {
  for (int closeup = 0; closeup < CLUP::NUMCLUPS; ++closeup) {
    // Close-ups and their overlays are passed without a scene, so their size and content are
    // checked but not whether a scene lists them.
    ExpectPicture(fmt::format("clup/CBG{:03}", closeup), CLUP::CLUPW, CLUP::CLUPH);
  }
  for (int row = 0; const auto& image : CI::CLUPIMGS) {
    ExpectPicture(fmt::format("cimg/CI{:03}", row++), image.width, image.height);
  }
}

TEST_F(ShippedPack, HasEveryHiddenObjectWithEnoughOfItToClick) {
  // Both areas are in pixels at density 1 and are scaled by the density squared below: at density
  // 2, 250 becomes 1000 and 1024 becomes 4096.
  constexpr int kLeastArea = 250;
  constexpr int kFingertip = 32 * 32;
  const Outlines outlines = LoadOutlines();
  for (int scene = 0; scene < HOS::NUMHOS; ++scene) {
    const std::string list = fmt::format("Hos{:03}", scene);
    ExpectPicture(fmt::format("hos/HOSBG{:03}", scene), 1024, 600, list);
    for (int object = 0; object < HOS::MAXHO; ++object) {
      // The outlines also carry the size of each piece: hidden belongs to the HOH picture in the
      // scene, found to the HOF picture.
      const auto& [found, hidden] = outlines.HOSPIECES[scene][object];
      const std::string name = fmt::format("hos/HOS{:03}HOH{:02}", scene, object);
      const engine::TexturePtr texture = Resources::LoadTexture("gfx/" + name);
      // A width of 0 has to be stopped here, because ExpectPicture divides by the width. Going on
      // with the next object lets one run report all that are missing.
      if (!texture || hidden.width == 0) {
        ADD_FAILURE() << name << " is missing";
        continue;
      }
      ExpectPicture(name, hidden.width, hidden.height, list);
      ExpectPicture(fmt::format("hos/HOS{:03}HOF{:02}", scene, object), found.width, found.height, list);
      // Two measures of the same picture: enough nearly opaque pixels to be seen, and below, from
      // alpha 2 up, a larger area that also counts soft edges and faint parts.
      const auto solid = std::ranges::count_if(texture->Pixels(), [](engine::Pixel pixel) { return pixel.a > 200; });
      EXPECT_GE(solid, kLeastArea * texture->density() * texture->density()) << name;
      const auto hit = std::ranges::count_if(texture->Pixels(), [](engine::Pixel pixel) { return pixel.a >= 2; });
      EXPECT_GE(hit, kFingertip * texture->density() * texture->density()) << name;
    }
  }
}

TEST_F(ShippedPack, HasEveryItemCursorAndFog) {
  for (int item = 0; item <= 110; ++item) {
    // The numbers 96 to 99 are a gap in the items; the texts test leaves out the same four.
    if (item < 96 || item > 99) ExpectPicture(fmt::format("inv/IO_{:03}", item), 100, 120);
  }
  // The position in this list is the cursor's number and the value is its count of frames, so a
  // new cursor belongs at the end. Number 13 is the one with 24 frames.
  for (int shape = 0; const int frames : {1, 8, 1, 1, 8, 8, 8, 8, 8, 8, 8, 8, 1, 24, 1}) {
    // This must be worked out before the next statement, whose shape++ moves on to the next
    // cursor.
    const int side = shape == 0 || shape == 2 ? 32 : 64;
    ExpectPicture(fmt::format("cursors/cursor{}", shape++), side, side, "", frames);
  }
  for (int fog = 0; const int height : {276, 350, 314}) ExpectPicture(fmt::format("game/fog{}", fog++), 1024, height);
}

TEST_F(ShippedPack, HasThePicturesThatScriptsShow) {
  // These sizes are written out by hand and come from no table, so a picture painted at another
  // size needs its entry here changed too.
  const struct {
    const char* name;
    int width, height;
  } kSized[] = {{"ATM_CreditCard", 142, 85},   {"white", 128, 75},
                {"caughtfish", 49, 407},       {"fishingmask", 76, 600},
                {"fishingrod", 471, 478},      {"fishingrod2", 234, 582},
                {"secretbookpg0", 609, 600},   {"secretbookpaper1", 295, 366},
                {"secretbookpaper2", 447, 480}};
  for (const auto& [name, width, height] : kSized) ExpectPicture(fmt::format("game/{}", name), width, height);
  // Four frames may lie in any full grid: at density 1, a sheet 1024 wide needs one row and a
  // height of 512, one 512 wide needs two rows and a height of 1024.
  ExpectPicture("game/screwdriver", 256, 512, Loc(79), 4);
  ExpectPicture("game/blowtorch", 256, 256, Loc(60), 4);
  // For these it is enough that they load; neither their size nor their content is checked.
  for (const char* name :
       {"raven", "gun", "dart", "moonlightpaper", "moonlightpaperblank", "Earlier", "Letter", "ElevatorBG0",
        "ElevatorDoorLeft", "ElevatorDoorRight", "ElevatorWallLeft", "ElevatorWallRight"}) {
    EXPECT_TRUE(Resources::LoadTexture(fmt::format("gfx/game/{}", name))) << name;
  }
}

TEST_F(ShippedPack, HasEveryLocationVideo) {
  for (int row = 0; const auto& video : ANIM::LOCVIDS) {
    // The number is taken once and kept in the name, because both checks below need the same one.
    const std::string name = fmt::format("lv{:03}", row++);
    ExpectClip(name);
    // A clip with a negative location belongs to no scene, so no listing is asked of it.
    EXPECT_TRUE(video.location < 0 || Listed(Loc(video.location)).contains("video/" + name)) << name;
  }
}

TEST_F(ShippedPack, ListsEveryClipThatScriptsPlay) {
  std::set<std::string> listed;
  // The lists of all locations become one set; a name already there stays behind in the temporary
  // set and is dropped with it.
  for (int location = 0; location < LOC::NUMLOCS; ++location) listed.merge(Listed(Loc(location)));
  // The other direction: whatever a location lists must be in the pack, under its plain name or
  // with ".hd".
  for (const std::string& name : listed) EXPECT_TRUE(Resources::Find(name) || Resources::Find(name + ".hd")) << name;
  // The literals are joined into one string before it is split, so each line but the last must end
  // in a space. Without it "bookinplace3" and "bookinplace4" would become one name.
  for (const std::string_view name : engine::SplitWords(
           "bartenderale beesleave birthcertificate bodyguard bookinplace0 bookinplace1 bookinplace2 bookinplace3 "
           "bookinplace4 bookinplace5 bridge brushing canecloth canewindow carslide carwindowbreak catapult "
           "cleanwindow clerk0 clerk1 clerk2 clerk3 clerk4 concierge0 concierge1 concierge2 crawbarplate cuthead "
           "cutlock docsecretdoor dolphin1 dolphin2 duster enterfactory fisherman florist fuse gate headfall "
           "hulgarath0 hulgarathtaketoy hulgaraththrowtoy jonesjr0 jonesjr1 liftcolumn liftleft0 liftleft-1 "
           "liftright0 liftright-1 locksmith1 locksmith2 makekey marker mg0_prize mg1_prize mg3_dooropen mg4_door0 "
           "mg4_door1 mg4_door2 mg4_start mg5_start mg6_start mg8_coffee mg8_insertcoin moltenplastic newscoin "
           "oilwheel ombrelpeaks0 ombrelpeaks1 ombrelpeaks2 ombrelpeaks3 ombrelpeaks4 ombrelpeaks5 ombrelpeaks6 "
           "paperonfire pubdoor pulleyinplace rat ratscare ropeinpulley scalpel secretdooropen sharpshooter shears "
           "shoebrush shoecoin skullglow takekeyfromlamp teleport1 teleport1back teleport2 teleport2back toolbrick "
           "unlockfactory wrenchcymbals zookeeper1 zookeeper2 zookeeper3")) {
    ExpectClip(std::string(name));
    // The set is the union of all locations, so this shows that some location lists the clip, not
    // that the right one does.
    EXPECT_TRUE(listed.contains(fmt::format("video/{}", name))) << name << " is in no location's list";
  }
}

TEST_F(ShippedPack, WeighsAtMost150Megabytes) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
    // Directories are passed over because what file_size gives for them depends on the platform.
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  // Decimal megabytes: 150,000,000 bytes are about 143 MiB.
  EXPECT_LE(bytes, 150'000'000u);
}

}  // namespace
