#pragma once
#include <string>
#include <vector>

namespace tav::test {

// The font configuration of a machine with few fonts: the system's rules (conf.d), but of its
// fonts only the DejaVu faces (fonts-dejavu-core), the colour emoji font (fonts-noto-color-emoji)
// and the Noto faces whose files `notoFaces` names ("NotoSansThai-*.ttf"), where installed. No
// other font covers Devanagari, Thai, Chinese and most other scripts. A process takes it through
// FONTCONFIG_FILE before it starts Qt.
inline std::string FewFontsConfiguration(const std::vector<std::string>& notoFaces = {}) {
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  std::string accepted = "      <glob>" + noto + "NotoColorEmoji.ttf</glob>\n";
  for (const std::string& face : notoFaces) accepted += "      <glob>" + noto + face + "</glob>\n";
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
         "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
         "  <dir>" + noto + "</dir>\n"
         "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
         "  <cachedir>/var/cache/fontconfig</cachedir>\n"
         "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
         // A glob that matches a folder leaves the whole folder out: these match the files only.
         "  <selectfont>\n"
         "    <rejectfont><glob>" + noto + "*</glob></rejectfont>\n"
         "    <acceptfont>\n" + accepted + "    </acceptfont>\n"
         "  </selectfont>\n"
         "</fontconfig>\n";
}

}  // namespace tav::test
