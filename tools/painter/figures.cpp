// Switches the lining figures on: by a font rule for drawings, and by a new character map for the game.
#include "painter/figures.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

namespace painter {
namespace {

using CharacterMap = std::map<hb_codepoint_t, hb_codepoint_t>;  // to glyphs

// Ties a HarfBuzz object to its destroy function, so that the one reference the caller got is
// given back when the holder goes, also after a throw.
template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

// The blob takes its own copy of the bytes. WithLiningFigures needs this, as the string from
// Encoded is a temporary that is gone before the blob is used.
auto BlobOf(const std::string& bytes) {
  return Owned(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr), hb_blob_destroy);
}

// Shapes a text of this one digit with the feature "lnum" on and takes the first glyph that comes
// out. A font without the feature yields the digit's usual glyph.
hb_codepoint_t LiningGlyph(hb_font_t* font, char digit) {
  const hb_feature_t lining{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), &digit, 1, 0, 1);
  // hb_shape needs the direction to be set, and this call fills it in along with the script.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), &lining, 1);
  return hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
}

CharacterMap LiningMap(hb_face_t* face) {
  const auto font = Owned(hb_font_create(face), hb_font_destroy);
  const auto codes = Owned(hb_set_create(), hb_set_destroy);
  hb_face_collect_unicodes(face, codes.get());
  CharacterMap map;
  // HB_SET_VALUE_INVALID tells hb_set_next to start with the first member; the call returns false
  // after the last one.
  for (hb_codepoint_t code = HB_SET_VALUE_INVALID; hb_set_next(codes.get(), &code);) {
    hb_font_get_nominal_glyph(font.get(), code, &map[code]);
  }
  // Has to follow the loop above, because it overwrites the nominal glyphs which that loop entered
  // for the digits.
  for (char digit = '0'; digit <= '9'; ++digit) map[digit] = LiningGlyph(font.get(), digit);
  return map;
}

// The table "cmap", with one subtable (format 12, for all of Unicode) that has a group for each character.
std::string Encoded(const CharacterMap& map) {
  std::string table;
  const auto put = [&](std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
      for (const int shift : {24, 16, 8, 0}) table += static_cast<char>(word >> shift);
    }
  };
  const auto groups = static_cast<std::uint32_t>(map.size());
  // The first word holds two 16-bit fields, version 0 and a count of 1. The offset is 12 because a
  // header of 4 bytes and a record of 8 come before the subtable.
  put({1, 3 << 16 | 10, 12});                    // subtables; platform and encoding; offset
  // The subtable has 16 bytes of header and 12 for each group, so 100 characters make a length of
  // 1216.
  put({12 << 16, 16 + 12 * groups, 0, groups});  // format; length; language
  // First and last code of a group are the same. The format wants the groups in rising order,
  // which std::map provides.
  for (const auto& [code, glyph] : map) put({code, code, glyph});
  return table;
}

}  // namespace

void DeclareLiningFamily() {
  const std::string rule = fmt::format(R"(<fontconfig><match target="pattern">
      <test name="family"><string>{}</string></test>
      <edit name="family" binding="strong"><string>Vollkorn</string></edit>
      <edit name="fontfeatures" mode="append"><string>lnum</string></edit>
    </match></fontconfig>)",
                                       kLiningFamily);
  if (!FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.c_str()), FcTrue)) {
    throw std::runtime_error("The rule for lining figures was refused");
  }
}

std::string WithLiningFigures(const std::string& font) {
  const auto face = Owned(hb_face_create(BlobOf(font).get(), 0), hb_face_destroy);
  // This call only asks for the number of tables; the next one fills the vector.
  unsigned count = hb_face_get_table_tags(face.get(), 0, nullptr, nullptr);
  std::vector<hb_tag_t> tags(count);
  hb_face_get_table_tags(face.get(), 0, &count, tags.data());

  const auto builder = Owned(hb_face_builder_create(), hb_face_destroy);
  // Tables other than "cmap" go over unchanged. That works because the new map points to glyphs
  // the font already has, so no glyph changes its number.
  for (const hb_tag_t tag : tags) {
    const auto table = tag == HB_TAG('c', 'm', 'a', 'p')
                           ? BlobOf(Encoded(LiningMap(face.get())))
                           : Owned(hb_face_reference_table(face.get(), tag), hb_blob_destroy);
    // The builder takes a reference of its own, so `table` may drop its one at the end of the
    // turn.
    hb_face_builder_add_table(builder.get(), tag, table.get());
  }
  // The bytes belong to `file`, so they are copied into the result before it goes.
  const auto file = Owned(hb_face_reference_blob(builder.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(file.get(), &length);
  return {bytes, length};
}

}  // namespace painter
