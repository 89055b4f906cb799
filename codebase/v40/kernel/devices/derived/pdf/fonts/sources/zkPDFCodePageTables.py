#!/usr/bin/env python3
"""Writes the code-page grids of the PDF font encodings as C++ tables.

The grids below are the source of truth: one row of sixteen glyph names per high digit of the
code, "-" where the code page defines no character (the map gets no entry there). Every map
shares the lower half; a code page gives its upper half (0x80 to 0xFF), either whole or as
another page's grid with a few codes changed. Edit a grid here and run this script from any
folder; it rewrites zkPDFCodePageTables.h, zkPDFCodePageTablesISO.cpp and
zkPDFCodePageTablesWindows.cpp beside it. "--check" only reports whether they are current.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent

LOWER_HALF = """
0x00 .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef
0x10 .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef
0x20 space exclam quotedbl numbersign dollar percent ampersand quotesingle parenleft parenright asterisk plus comma hyphen period slash
0x30 zero one two three four five six seven eight nine colon semicolon less equal greater question
0x40 at A B C D E F G H I J K L M N O
0x50 P Q R S T U V W X Y Z bracketleft backslash bracketright asciicircum underscore
0x60 grave a b c d e f g h i j k l m n o
0x70 p q r s t u v w x y z braceleft bar braceright asciitilde .notdef
"""

C1_CONTROLS = """
0x80 .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef
0x90 .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef .notdef
"""

LATIN_1_PRINTABLE = """
0xA0 space exclamdown cent sterling currency yen brokenbar section dieresis copyright ordfeminine guillemotleft logicalnot hyphen registered macron
0xB0 degree plusminus twosuperior threesuperior acute mu paragraph periodcentered cedilla onesuperior ordmasculine guillemotright onequarter onehalf threequarters questiondown
0xC0 Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis
0xD0 Eth Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn germandbls
0xE0 agrave aacute acircumflex atilde adieresis aring ae ccedilla egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis
0xF0 eth ntilde ograve oacute ocircumflex otilde odieresis divide oslash ugrave uacute ucircumflex udieresis yacute thorn ydieresis
"""

LATIN_1 = C1_CONTROLS + LATIN_1_PRINTABLE

LATIN_2 = C1_CONTROLS + """
0xA0 space Aogonek breve Lslash currency Lcaron Sacute section dieresis Scaron Scedilla Tcaron Zacute hyphen Zcaron Zdotaccent
0xB0 degree aogonek ogonek lslash acute lcaron sacute caron cedilla scaron scedilla tcaron zacute hungarumlaut zcaron zdotaccent
0xC0 Racute Aacute Acircumflex Abreve Adieresis Lacute Cacute Ccedilla Ccaron Eacute Eogonek Edieresis Ecaron Iacute Icircumflex Dcaron
0xD0 Dcroat Nacute Ncaron Oacute Ocircumflex Ohungarumlaut Odieresis multiply Rcaron Uring Uacute Uhungarumlaut Udieresis Yacute Tcommaaccent germandbls
0xE0 racute aacute acircumflex abreve adieresis lacute cacute ccedilla ccaron eacute eogonek edieresis ecaron iacute icircumflex dcaron
0xF0 dcroat nacute ncaron oacute ocircumflex ohungarumlaut odieresis divide rcaron uring uacute uhungarumlaut udieresis yacute tcommaaccent dotaccent
"""

LATIN_4 = C1_CONTROLS + """
0xA0 space Aogonek kgreenlandic Rcommaaccent currency Itilde Lcommaaccent section dieresis Scaron Emacron Gcommaaccent Tbar hyphen Zcaron macron
0xB0 degree aogonek ogonek rcommaaccent acute itilde lcommaaccent caron cedilla scaron emacron gcommaaccent tbar Eng zcaron eng
0xC0 Amacron Aacute Acircumflex Atilde Adieresis Aring AE Iogonek Ccaron Eacute Eogonek Edieresis Edotaccent Iacute Icircumflex Imacron
0xD0 Dcroat Ncommaaccent Omacron Kcommaaccent Ocircumflex Otilde Odieresis multiply Oslash Uogonek Uacute Ucircumflex Udieresis Utilde Umacron germandbls
0xE0 amacron aacute acircumflex atilde adieresis aring ae iogonek ccaron eacute eogonek edieresis edotaccent iacute icircumflex imacron
0xF0 dcroat ncommaaccent omacron kcommaaccent ocircumflex otilde odieresis divide oslash uogonek uacute ucircumflex udieresis utilde umacron dotaccent
"""

CYRILLIC = C1_CONTROLS + """
0xA0 space afii10023 afii10051 afii10052 afii10053 afii10054 afii10055 afii10056 afii10057 afii10058 afii10059 afii10060 afii10061 hyphen afii10062 afii10145
0xB0 afii10017 afii10018 afii10019 afii10020 afii10021 afii10022 afii10024 afii10025 afii10026 afii10027 afii10028 afii10029 afii10030 afii10031 afii10032 afii10033
0xC0 afii10034 afii10035 afii10036 afii10037 afii10038 afii10039 afii10040 afii10041 afii10042 afii10043 afii10044 afii10045 afii10046 afii10047 afii10048 afii10049
0xD0 afii10065 afii10066 afii10067 afii10068 afii10069 afii10070 afii10072 afii10073 afii10074 afii10075 afii10076 afii10077 afii10078 afii10079 afii10080 afii10081
0xE0 afii10082 afii10083 afii10084 afii10085 afii10086 afii10087 afii10088 afii10089 afii10090 afii10091 afii10092 afii10093 afii10094 afii10095 afii10096 afii10097
0xF0 afii61352 afii10071 afii10099 afii10100 afii10101 afii10102 afii10103 afii10104 afii10105 afii10106 afii10107 afii10108 afii10109 section afii10110 afii10193
"""

# The euro, drachma and ypogegrammeni that a later edition added stay without an entry.
GREEK = C1_CONTROLS + """
0xA0 space quoteleft quoteright sterling - - brokenbar section dieresis copyright - guillemotleft logicalnot hyphen - afii00208
0xB0 degree plusminus twosuperior threesuperior tonos dieresistonos Alphatonos periodcentered Epsilontonos Etatonos Iotatonos guillemotright Omicrontonos onehalf Upsilontonos Omegatonos
0xC0 iotadieresistonos Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron
0xD0 Pi Rho - Sigma Tau Upsilon Phi Chi Psi Omega Iotadieresis Upsilondieresis alphatonos epsilontonos etatonos iotatonos
0xE0 upsilondieresistonos alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron
0xF0 pi rho sigma1 sigma tau upsilon phi chi psi omega iotadieresis upsilondieresis omicrontonos upsilontonos omegatonos -
"""

KOI8_U = """
0x80 SF100000 SF110000 SF010000 SF030000 SF020000 SF040000 SF080000 SF090000 SF060000 SF070000 SF050000 upblock dnblock block lfblock rtblock
0x90 ltshade shade dkshade integraltp filledbox bullet radical approxequal lessequal greaterequal space integralbt degree twosuperior periodcentered divide
0xA0 SF430000 SF240000 SF510000 afii10071 afii10101 SF390000 afii10103 afii10104 SF250000 SF500000 SF490000 SF380000 SF280000 afii10098 SF260000 SF360000
0xB0 SF370000 SF420000 SF190000 afii10023 afii10053 SF230000 afii10055 afii10056 SF410000 SF450000 SF460000 SF400000 SF540000 afii10050 SF440000 copyright
0xC0 afii10096 afii10065 afii10066 afii10088 afii10069 afii10070 afii10086 afii10068 afii10087 afii10074 afii10075 afii10076 afii10077 afii10078 afii10079 afii10080
0xD0 afii10081 afii10097 afii10082 afii10083 afii10084 afii10085 afii10072 afii10067 afii10094 afii10093 afii10073 afii10090 afii10095 afii10091 afii10089 afii10092
0xE0 afii10048 afii10017 afii10018 afii10040 afii10021 afii10022 afii10038 afii10020 afii10039 afii10026 afii10027 afii10028 afii10029 afii10030 afii10031 afii10032
0xF0 afii10033 afii10049 afii10034 afii10035 afii10036 afii10037 afii10024 afii10019 afii10046 afii10045 afii10025 afii10042 afii10047 afii10043 afii10041 afii10044
"""

# The Thai block in code order, alike in ISO 8859-11 and Windows-874.
THAI = """
0xA0 space kokaithai khokhaithai khokhuatthai khokhwaithai khokhonthai khorakhangthai ngonguthai chochanthai chochingthai chochangthai sosothai chochoethai yoyingthai dochadathai topatakthai
0xB0 thothanthai thonangmonthothai thophuthaothai nonenthai dodekthai totaothai thothungthai thothahanthai thothongthai nonuthai bobaimaithai poplathai phophungthai fofathai phophanthai fofanthai
0xC0 phosamphaothai momathai yoyakthai roruathai ruthai lolingthai luthai wowaenthai sosalathai sorusithai sosuathai hohipthai lochulathai oangthai honokhukthai paiyannoithai
0xD0 saraathai maihanakatthai saraaathai saraamthai saraithai saraiithai sarauethai saraueethai sarauthai sarauuthai phinthuthai - - - - bahtthai
0xE0 saraethai saraaethai saraothai saraaimaimuanthai saraaimaimalaithai lakkhangyaothai maiyamokthai maitaikhuthai maiekthai maithothai maitrithai maichattawathai thanthakhatthai nikhahitthai yamakkanthai fongmanthai
0xF0 zerothai onethai twothai threethai fourthai fivethai sixthai seventhai eightthai ninethai angkhankhuthai khomutthai - - - -
"""

LATIN_10 = C1_CONTROLS + """
0xA0 space Aogonek aogonek Lslash Euro quotedblbase Scaron section scaron copyright Scommaaccent guillemotleft Zacute hyphen zacute Zdotaccent
0xB0 degree plusminus Ccaron lslash Zcaron quotedblright paragraph periodcentered zcaron ccaron scommaaccent guillemotright OE oe Ydieresis zdotaccent
0xC0 Agrave Aacute Acircumflex Abreve Adieresis Cacute AE Ccedilla Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis
0xD0 Dcroat Nacute Ograve Oacute Ocircumflex Ohungarumlaut Odieresis Sacute Uhungarumlaut Ugrave Uacute Ucircumflex Udieresis Eogonek Tcommaaccent germandbls
0xE0 agrave aacute acircumflex abreve adieresis cacute ae ccedilla egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis
0xF0 dcroat nacute ograve oacute ocircumflex ohungarumlaut odieresis sacute uhungarumlaut ugrave uacute ucircumflex udieresis eogonek tcommaaccent ydieresis
"""

KOI8_R = """
0x80 SF100000 SF110000 SF010000 SF030000 SF020000 SF040000 SF080000 SF090000 SF060000 SF070000 SF050000 upblock dnblock block lfblock rtblock
0x90 ltshade shade dkshade integraltp filledbox periodcentered radical approxequal lessequal greaterequal space integralbt degree twosuperior periodcentered divide
0xA0 SF430000 SF240000 SF510000 afii10071 SF520000 SF390000 SF220000 SF210000 SF250000 SF500000 SF490000 SF380000 SF280000 SF270000 SF260000 SF360000
0xB0 SF370000 SF420000 SF190000 afii10023 SF200000 SF230000 SF470000 SF480000 SF410000 SF450000 SF460000 SF400000 SF540000 SF530000 SF440000 copyright
0xC0 afii10096 afii10065 afii10066 afii10088 afii10069 afii10070 afii10086 afii10068 afii10087 afii10074 afii10075 afii10076 afii10077 afii10078 afii10079 afii10080
0xD0 afii10081 afii10097 afii10082 afii10083 afii10084 afii10085 afii10072 afii10067 afii10094 afii10093 afii10073 afii10090 afii10095 afii10091 afii10089 afii10092
0xE0 afii10048 afii10017 afii10018 afii10040 afii10021 afii10022 afii10038 afii10020 afii10039 afii10026 afii10027 afii10028 afii10029 afii10030 afii10031 afii10032
0xF0 afii10033 afii10049 afii10034 afii10035 afii10036 afii10037 afii10024 afii10019 afii10046 afii10045 afii10025 afii10042 afii10047 afii10043 afii10041 afii10044
"""

# WinAnsiEncoding at every code Windows-1252 assigns; its bullets at unassigned codes are left
# out, as unassigned codes have no glyph.
WESTERN = """
0x80 Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl circumflex perthousand Scaron guilsinglleft OE - Zcaron -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash tilde trademark scaron guilsinglright oe - zcaron Ydieresis
""" + LATIN_1_PRINTABLE


THAI_WINDOWS = """
0x80 Euro - - - - ellipsis - - - - - - - - - -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash - - - - - - - -
""" + THAI

CENTRAL_EUROPEAN = """
0x80 Euro - quotesinglbase - quotedblbase ellipsis dagger daggerdbl - perthousand Scaron guilsinglleft Sacute Tcaron Zcaron Zacute
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash - trademark scaron guilsinglright sacute tcaron zcaron zacute
0xA0 space caron breve Lslash currency Aogonek brokenbar section dieresis copyright Scedilla guillemotleft logicalnot hyphen registered Zdotaccent
0xB0 degree plusminus ogonek lslash acute mu paragraph periodcentered cedilla aogonek scedilla guillemotright Lcaron hungarumlaut lcaron zdotaccent
0xC0 Racute Aacute Acircumflex Abreve Adieresis Lacute Cacute Ccedilla Ccaron Eacute Eogonek Edieresis Ecaron Iacute Icircumflex Dcaron
0xD0 Dcroat Nacute Ncaron Oacute Ocircumflex Ohungarumlaut Odieresis multiply Rcaron Uring Uacute Uhungarumlaut Udieresis Yacute Tcommaaccent germandbls
0xE0 racute aacute acircumflex abreve adieresis lacute cacute ccedilla ccaron eacute eogonek edieresis ecaron iacute icircumflex dcaron
0xF0 dcroat nacute ncaron oacute ocircumflex ohungarumlaut odieresis divide rcaron uring uacute uhungarumlaut udieresis yacute tcommaaccent dotaccent
"""

CYRILLIC_WINDOWS = """
0x80 afii10051 afii10052 quotesinglbase afii10100 quotedblbase ellipsis dagger daggerdbl Euro perthousand afii10058 guilsinglleft afii10059 afii10061 afii10060 afii10145
0x90 afii10099 quoteleft quoteright quotedblleft quotedblright bullet endash emdash - trademark afii10106 guilsinglright afii10107 afii10109 afii10108 afii10193
0xA0 space afii10062 afii10110 afii10057 currency afii10050 brokenbar section afii10023 copyright afii10053 guillemotleft logicalnot hyphen registered afii10056
0xB0 degree plusminus afii10055 afii10103 afii10098 mu paragraph periodcentered afii10071 afii61352 afii10101 guillemotright afii10105 afii10054 afii10102 afii10104
0xC0 afii10017 afii10018 afii10019 afii10020 afii10021 afii10022 afii10024 afii10025 afii10026 afii10027 afii10028 afii10029 afii10030 afii10031 afii10032 afii10033
0xD0 afii10034 afii10035 afii10036 afii10037 afii10038 afii10039 afii10040 afii10041 afii10042 afii10043 afii10044 afii10045 afii10046 afii10047 afii10048 afii10049
0xE0 afii10065 afii10066 afii10067 afii10068 afii10069 afii10070 afii10072 afii10073 afii10074 afii10075 afii10076 afii10077 afii10078 afii10079 afii10080 afii10081
0xF0 afii10082 afii10083 afii10084 afii10085 afii10086 afii10087 afii10088 afii10089 afii10090 afii10091 afii10092 afii10093 afii10094 afii10095 afii10096 afii10097
"""

GREEK_WINDOWS = """
0x80 Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl - perthousand - guilsinglleft - - - -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash - trademark - guilsinglright - - - -
0xA0 space dieresistonos Alphatonos sterling currency yen brokenbar section dieresis copyright - guillemotleft logicalnot hyphen registered afii00208
0xB0 degree plusminus twosuperior threesuperior tonos mu paragraph periodcentered Epsilontonos Etatonos Iotatonos guillemotright Omicrontonos onehalf Upsilontonos Omegatonos
0xC0 iotadieresistonos Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron
0xD0 Pi Rho - Sigma Tau Upsilon Phi Chi Psi Omega Iotadieresis Upsilondieresis alphatonos epsilontonos etatonos iotatonos
0xE0 upsilondieresistonos alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron
0xF0 pi rho sigma1 sigma tau upsilon phi chi psi omega iotadieresis upsilondieresis omicrontonos upsilontonos omegatonos -
"""

TURKISH_WINDOWS = """
0x80 Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl circumflex perthousand Scaron guilsinglleft OE - - -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash tilde trademark scaron guilsinglright oe - - Ydieresis
0xA0 space exclamdown cent sterling currency yen brokenbar section dieresis copyright ordfeminine guillemotleft logicalnot hyphen registered macron
0xB0 degree plusminus twosuperior threesuperior acute mu paragraph periodcentered cedilla onesuperior ordmasculine guillemotright onequarter onehalf threequarters questiondown
0xC0 Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis
0xD0 Gbreve Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Idotaccent Scedilla germandbls
0xE0 agrave aacute acircumflex atilde adieresis aring ae ccedilla egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis
0xF0 gbreve ntilde ograve oacute ocircumflex otilde odieresis divide oslash ugrave uacute ucircumflex udieresis dotlessi scedilla ydieresis
"""

HEBREW = """
0x80 Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl circumflex perthousand - guilsinglleft - - - -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash tilde trademark - guilsinglright - - - -
0xA0 space exclamdown cent sterling afii57636 yen brokenbar section dieresis copyright multiply guillemotleft logicalnot sfthyphen registered macron
0xB0 degree plusminus twosuperior threesuperior acute mu paragraph middot cedilla onesuperior divide guillemotright onequarter onehalf threequarters questiondown
0xC0 afii57799 afii57801 afii57800 afii57802 afii57793 afii57794 afii57795 afii57798 afii57797 afii57806 - afii57796 afii57807 afii57839 afii57645 afii57841
0xD0 afii57842 afii57804 afii57803 afii57658 afii57716 afii57717 afii57718 gereshhebrew gershayimhebrew - - - - - - -
0xE0 afii57664 afii57665 afii57666 afii57667 afii57668 afii57669 afii57670 afii57671 afii57672 afii57673 afii57674 afii57675 afii57676 afii57677 afii57678 afii57679
0xF0 afii57680 afii57681 afii57682 afii57683 afii57684 afii57685 afii57686 afii57687 afii57688 afii57689 afii57690 - - afii299 afii300 -
"""

BALTIC = """
0x80 Euro - quotesinglbase - quotedblbase ellipsis dagger daggerdbl - perthousand - guilsinglleft - dieresis caron cedilla
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash - trademark - guilsinglright - macron ogonek -
0xA0 space - cent sterling currency - brokenbar section Oslash copyright Rcommaaccent guillemotleft logicalnot hyphen registered AE
0xB0 degree plusminus twosuperior threesuperior acute mu paragraph periodcentered oslash onesuperior rcommaaccent guillemotright onequarter onehalf threequarters ae
0xC0 Aogonek Iogonek Amacron Cacute Adieresis Aring Eogonek Emacron Ccaron Eacute Zacute Edotaccent Gcommaaccent Kcommaaccent Imacron Lcommaaccent
0xD0 Scaron Nacute Ncommaaccent Oacute Omacron Otilde Odieresis multiply Uogonek Lslash Sacute Umacron Udieresis Zdotaccent Zcaron germandbls
0xE0 aogonek iogonek amacron cacute adieresis aring eogonek emacron ccaron eacute zacute edotaccent gcommaaccent kcommaaccent imacron lcommaaccent
0xF0 scaron nacute ncommaaccent oacute omacron otilde odieresis divide uogonek lslash sacute umacron udieresis zdotaccent zcaron dotaccent
"""

VIETNAMESE = """
0x80 Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl circumflex perthousand - guilsinglleft OE - - -
0x90 - quoteleft quoteright quotedblleft quotedblright bullet endash emdash tilde trademark - guilsinglright oe - - Ydieresis
0xA0 space exclamdown cent sterling currency yen brokenbar section dieresis copyright ordfeminine guillemotleft logicalnot hyphen registered macron
0xB0 degree plusminus twosuperior threesuperior acute mu paragraph periodcentered cedilla onesuperior ordmasculine guillemotright onequarter onehalf threequarters questiondown
0xC0 Agrave Aacute Acircumflex Abreve Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex Edieresis gravecomb Iacute Icircumflex Idieresis
0xD0 Dcroat Ntilde hookabovecomb Oacute Ocircumflex Ohorn Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Uhorn tildecomb germandbls
0xE0 agrave aacute acircumflex abreve adieresis aring ae ccedilla egrave eacute ecircumflex edieresis acutecomb iacute icircumflex idieresis
0xF0 dcroat ntilde dotbelowcomb oacute ocircumflex ohorn odieresis divide oslash ugrave uacute ucircumflex udieresis uhorn dong ydieresis
"""


def grid(text):
    """The upper half of a grid text: 128 names or None, from rows 0x80 to 0xF0."""
    rows = [line.split() for line in text.splitlines() if line.strip()]
    cells = []
    for expected, row in zip(range(0x80, 0x100, 0x10), rows):
        if int(row[0], 16) != expected or len(row) != 17:
            sys.exit(f"row {row[0]}: expected row 0x{expected:02X} with 16 names")
        cells += [None if name == "-" else name for name in row[1:]]
    if len(cells) != 128:
        sys.exit("an upper half has 8 rows")
    return cells


def changed(cells, changes):
    """Another page's grid with some codes changed."""
    cells = list(cells)
    for code, name in changes.items():
        cells[code - 0x80] = name
    return cells


def lower_half():
    rows = [line.split() for line in LOWER_HALF.splitlines() if line.strip()]
    cells = [name for row in rows for name in row[1:]]
    if len(cells) != 128:
        sys.exit("the lower half has 128 names")
    return cells


ISO_PAGES = [
    ("kISO_8859_1", "ISO 8859-1 (Latin-1)", grid(LATIN_1)),
    ("kISO_8859_2", "ISO 8859-2 (Latin-2)", grid(LATIN_2)),
    ("kISO_8859_4", "ISO 8859-4 (Latin-4)", grid(LATIN_4)),
    ("kISO_8859_5", "ISO 8859-5 (Cyrillic)", grid(CYRILLIC)),
    ("kISO_8859_7", "ISO 8859-7 (Greek, 1987 edition)", grid(GREEK)),
    ("kISO_8859_9", "ISO 8859-9 (Latin-5): Latin-1 with the Turkish letters",
     changed(grid(LATIN_1), {0xD0: "Gbreve", 0xDD: "Idotaccent", 0xDE: "Scedilla",
                             0xF0: "gbreve", 0xFD: "dotlessi", 0xFE: "scedilla"})),
    ("kISO_8859_11", "ISO 8859-11 (Thai)", grid(C1_CONTROLS + THAI)),
    ("kISO_8859_15", "ISO 8859-15 (Latin-9): Latin-1 with the euro, the carons, the ligatures and Y with diaeresis",
     changed(grid(LATIN_1), {0xA4: "Euro", 0xA6: "Scaron", 0xA8: "scaron", 0xB4: "Zcaron",
                             0xB8: "zcaron", 0xBC: "OE", 0xBD: "oe", 0xBE: "Ydieresis"})),
    ("kISO_8859_16", "ISO 8859-16 (Latin-10)", grid(LATIN_10)),
    ("kKOI8_R", "KOI8-R (Russian)", grid(KOI8_R)),
    ("kKOI8_U", "KOI8-U (Ukrainian)", grid(KOI8_U)),
]

WINDOWS_PAGES = [
    ("kCP874", "Windows-874 (Thai)", grid(THAI_WINDOWS)),
    ("kCP1250", "Windows-1250 (Central European)", grid(CENTRAL_EUROPEAN)),
    ("kCP1251", "Windows-1251 (Cyrillic)", grid(CYRILLIC_WINDOWS)),
    ("kCP1252", "Windows-1252 (Western)", grid(WESTERN)),
    ("kCP1253", "Windows-1253 (Greek)", grid(GREEK_WINDOWS)),
    ("kCP1254", "Windows-1254 (Turkish)", grid(TURKISH_WINDOWS)),
    ("kCP1255", "Windows-1255 (Hebrew)", grid(HEBREW)),
    ("kCP1257", "Windows-1257 (Baltic)", grid(BALTIC)),
    ("kCP1258", "Windows-1258 (Vietnamese)", grid(VIETNAMESE)),
]

NOTICE = "// Written by zkPDFCodePageTables.py from its grids: edit the grids there and run it again.\n"


def rows_of(cells, first_code):
    lines = []
    for row in range(0, len(cells), 16):
        names = ", ".join("nullptr" if name is None else f'"{name}"' for name in cells[row:row + 16])
        lines.append(f"    /* 0x{first_code + row:02X} */ {names},")
    return "\n".join(lines)


def table(name, title, cells, first_code):
    return f"// {title}\nchar const* const {name}[kNumOfHalfCodes] = {{\n{rows_of(cells, first_code)}\n}};\n"


def source(pages, with_lower_half):
    parts = [NOTICE, '#include "zkPDFCodePageTables.h"\n', "namespace zkGRAPH::zkPDFCodePageTables {\n"]
    if with_lower_half:
        parts.append(table("kLowerHalf", "Codes 0x00 to 0x7F, alike in every code page", lower_half(), 0x00))
    parts += [table(name, title, cells, 0x80) for name, title, cells in pages]
    parts.append("} // namespace zkGRAPH::zkPDFCodePageTables\n")
    return "\n".join(parts)


def header():
    declarations = "\n".join(f"extern char const* const {name}[kNumOfHalfCodes]; // {title}"
                             for name, title, _ in ISO_PAGES + WINDOWS_PAGES)
    return f"""{NOTICE}
#ifndef ZKPDFCODEPAGETABLES_H
#define ZKPDFCODEPAGETABLES_H

// The glyph names of the single-byte code pages that a PDF font encoding can map: the lower
// half (codes 0x00 to 0x7F) that all of them share and one upper half (0x80 to 0xFF) per code
// page, indexed by the code less 0x80. A null name marks a code the code page leaves
// undefined, which gets no entry in a map; ".notdef" marks a control code.
namespace zkGRAPH::zkPDFCodePageTables {{

constexpr unsigned long kNumOfHalfCodes = 128;

extern char const* const kLowerHalf[kNumOfHalfCodes];
{declarations}

}} // namespace zkGRAPH::zkPDFCodePageTables

#endif
"""


def main():
    outputs = {
        "zkPDFCodePageTables.h": header(),
        "zkPDFCodePageTablesISO.cpp": source(ISO_PAGES, True),
        "zkPDFCodePageTablesWindows.cpp": source(WINDOWS_PAGES, False),
    }
    stale = [name for name, text in outputs.items()
             if not (HERE / name).exists() or (HERE / name).read_text() != text]
    if "--check" in sys.argv[1:]:
        for name in stale:
            print(f"{name} differs from its grids")
        return 1 if stale else 0
    for name in stale:
        (HERE / name).write_text(outputs[name])
    return 0


if __name__ == "__main__":
    sys.exit(main())
