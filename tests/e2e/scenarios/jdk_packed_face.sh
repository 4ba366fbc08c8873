# A launcher packed with a product's face beside its configuration (version
# information in CJK with an emoji, a manifest with system DPI awareness,
# long paths and the UTF-8 code page) still starts a real Java program,
# and hands it its arguments.
WINDOWS_ONLY=yes
RUNTIME=jdk
CLASSES=1
EMBEDDED=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=classes\r\n'
INI=$'[Product Information]\r\nUpgrade Code={5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}\r\n'
PACK_OPTIONS=(--version-info version.txt --dpi-awareness system --long-path-aware --utf8-code-page)
ARGS=(one "two words")
EXPECTED_STDOUT=$'count 2\n<one>\n<two words>\n'

before_pack() {
  printf 'FileVersion=4.2.0.1\nProductName=湖 Example 🏔\nCompanyName=湖畔\n' > version.txt
}

# The face is in the launcher that ran: the product's name in UTF-16, and
# the manifest's code page.
verify() {
  local name
  name=$(printf '湖 Example 🏔' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
  od -An -v -tx1 tool.exe | tr -d ' \n' | grep -q "$name" || { echo "no product name in the launcher"; return 1; }
  grep -aq '<activeCodePage[^>]*>UTF-8</activeCodePage>' tool.exe || { echo "no UTF-8 code page in its manifest"; return 1; }
}
