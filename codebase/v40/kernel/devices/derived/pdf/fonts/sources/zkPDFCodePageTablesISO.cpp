// Written by zkPDFCodePageTables.py from its grids: edit the grids there and run it again.

#include "zkPDFCodePageTables.h"

namespace zkGRAPH::zkPDFCodePageTables {

// Codes 0x00 to 0x7F, alike in every code page
char const* const kLowerHalf[kNumOfHalfCodes] = {
    /* 0x00 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x10 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x20 */ "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle", "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    /* 0x30 */ "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    /* 0x40 */ "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    /* 0x50 */ "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    /* 0x60 */ "grave", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    /* 0x70 */ "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", ".notdef",
};

// ISO 8859-1 (Latin-1)
char const* const kISO_8859_1[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// ISO 8859-2 (Latin-2)
char const* const kISO_8859_2[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "Aogonek", "breve", "Lslash", "currency", "Lcaron", "Sacute", "section", "dieresis", "Scaron", "Scedilla", "Tcaron", "Zacute", "hyphen", "Zcaron", "Zdotaccent",
    /* 0xB0 */ "degree", "aogonek", "ogonek", "lslash", "acute", "lcaron", "sacute", "caron", "cedilla", "scaron", "scedilla", "tcaron", "zacute", "hungarumlaut", "zcaron", "zdotaccent",
    /* 0xC0 */ "Racute", "Aacute", "Acircumflex", "Abreve", "Adieresis", "Lacute", "Cacute", "Ccedilla", "Ccaron", "Eacute", "Eogonek", "Edieresis", "Ecaron", "Iacute", "Icircumflex", "Dcaron",
    /* 0xD0 */ "Dcroat", "Nacute", "Ncaron", "Oacute", "Ocircumflex", "Ohungarumlaut", "Odieresis", "multiply", "Rcaron", "Uring", "Uacute", "Uhungarumlaut", "Udieresis", "Yacute", "Tcommaaccent", "germandbls",
    /* 0xE0 */ "racute", "aacute", "acircumflex", "abreve", "adieresis", "lacute", "cacute", "ccedilla", "ccaron", "eacute", "eogonek", "edieresis", "ecaron", "iacute", "icircumflex", "dcaron",
    /* 0xF0 */ "dcroat", "nacute", "ncaron", "oacute", "ocircumflex", "ohungarumlaut", "odieresis", "divide", "rcaron", "uring", "uacute", "uhungarumlaut", "udieresis", "yacute", "tcommaaccent", "dotaccent",
};

// ISO 8859-4 (Latin-4)
char const* const kISO_8859_4[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "Aogonek", "kgreenlandic", "Rcommaaccent", "currency", "Itilde", "Lcommaaccent", "section", "dieresis", "Scaron", "Emacron", "Gcommaaccent", "Tbar", "hyphen", "Zcaron", "macron",
    /* 0xB0 */ "degree", "aogonek", "ogonek", "rcommaaccent", "acute", "itilde", "lcommaaccent", "caron", "cedilla", "scaron", "emacron", "gcommaaccent", "tbar", "Eng", "zcaron", "eng",
    /* 0xC0 */ "Amacron", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Iogonek", "Ccaron", "Eacute", "Eogonek", "Edieresis", "Edotaccent", "Iacute", "Icircumflex", "Imacron",
    /* 0xD0 */ "Dcroat", "Ncommaaccent", "Omacron", "Kcommaaccent", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Uogonek", "Uacute", "Ucircumflex", "Udieresis", "Utilde", "Umacron", "germandbls",
    /* 0xE0 */ "amacron", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "iogonek", "ccaron", "eacute", "eogonek", "edieresis", "edotaccent", "iacute", "icircumflex", "imacron",
    /* 0xF0 */ "dcroat", "ncommaaccent", "omacron", "kcommaaccent", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "uogonek", "uacute", "ucircumflex", "udieresis", "utilde", "umacron", "dotaccent",
};

// ISO 8859-5 (Cyrillic)
char const* const kISO_8859_5[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "afii10023", "afii10051", "afii10052", "afii10053", "afii10054", "afii10055", "afii10056", "afii10057", "afii10058", "afii10059", "afii10060", "afii10061", "hyphen", "afii10062", "afii10145",
    /* 0xB0 */ "afii10017", "afii10018", "afii10019", "afii10020", "afii10021", "afii10022", "afii10024", "afii10025", "afii10026", "afii10027", "afii10028", "afii10029", "afii10030", "afii10031", "afii10032", "afii10033",
    /* 0xC0 */ "afii10034", "afii10035", "afii10036", "afii10037", "afii10038", "afii10039", "afii10040", "afii10041", "afii10042", "afii10043", "afii10044", "afii10045", "afii10046", "afii10047", "afii10048", "afii10049",
    /* 0xD0 */ "afii10065", "afii10066", "afii10067", "afii10068", "afii10069", "afii10070", "afii10072", "afii10073", "afii10074", "afii10075", "afii10076", "afii10077", "afii10078", "afii10079", "afii10080", "afii10081",
    /* 0xE0 */ "afii10082", "afii10083", "afii10084", "afii10085", "afii10086", "afii10087", "afii10088", "afii10089", "afii10090", "afii10091", "afii10092", "afii10093", "afii10094", "afii10095", "afii10096", "afii10097",
    /* 0xF0 */ "afii61352", "afii10071", "afii10099", "afii10100", "afii10101", "afii10102", "afii10103", "afii10104", "afii10105", "afii10106", "afii10107", "afii10108", "afii10109", "section", "afii10110", "afii10193",
};

// ISO 8859-7 (Greek, 1987 edition)
char const* const kISO_8859_7[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "quoteleft", "quoteright", "sterling", nullptr, nullptr, "brokenbar", "section", "dieresis", "copyright", nullptr, "guillemotleft", "logicalnot", "hyphen", nullptr, "afii00208",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "tonos", "dieresistonos", "Alphatonos", "periodcentered", "Epsilontonos", "Etatonos", "Iotatonos", "guillemotright", "Omicrontonos", "onehalf", "Upsilontonos", "Omegatonos",
    /* 0xC0 */ "iotadieresistonos", "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa", "Lambda", "Mu", "Nu", "Xi", "Omicron",
    /* 0xD0 */ "Pi", "Rho", nullptr, "Sigma", "Tau", "Upsilon", "Phi", "Chi", "Psi", "Omega", "Iotadieresis", "Upsilondieresis", "alphatonos", "epsilontonos", "etatonos", "iotatonos",
    /* 0xE0 */ "upsilondieresistonos", "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda", "mu", "nu", "xi", "omicron",
    /* 0xF0 */ "pi", "rho", "sigma1", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega", "iotadieresis", "upsilondieresis", "omicrontonos", "upsilontonos", "omegatonos", nullptr,
};

// ISO 8859-9 (Latin-5): Latin-1 with the Turkish letters
char const* const kISO_8859_9[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Gbreve", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Idotaccent", "Scedilla", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "gbreve", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "dotlessi", "scedilla", "ydieresis",
};

// ISO 8859-11 (Thai)
char const* const kISO_8859_11[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "kokaithai", "khokhaithai", "khokhuatthai", "khokhwaithai", "khokhonthai", "khorakhangthai", "ngonguthai", "chochanthai", "chochingthai", "chochangthai", "sosothai", "chochoethai", "yoyingthai", "dochadathai", "topatakthai",
    /* 0xB0 */ "thothanthai", "thonangmonthothai", "thophuthaothai", "nonenthai", "dodekthai", "totaothai", "thothungthai", "thothahanthai", "thothongthai", "nonuthai", "bobaimaithai", "poplathai", "phophungthai", "fofathai", "phophanthai", "fofanthai",
    /* 0xC0 */ "phosamphaothai", "momathai", "yoyakthai", "roruathai", "ruthai", "lolingthai", "luthai", "wowaenthai", "sosalathai", "sorusithai", "sosuathai", "hohipthai", "lochulathai", "oangthai", "honokhukthai", "paiyannoithai",
    /* 0xD0 */ "saraathai", "maihanakatthai", "saraaathai", "saraamthai", "saraithai", "saraiithai", "sarauethai", "saraueethai", "sarauthai", "sarauuthai", "phinthuthai", nullptr, nullptr, nullptr, nullptr, "bahtthai",
    /* 0xE0 */ "saraethai", "saraaethai", "saraothai", "saraaimaimuanthai", "saraaimaimalaithai", "lakkhangyaothai", "maiyamokthai", "maitaikhuthai", "maiekthai", "maithothai", "maitrithai", "maichattawathai", "thanthakhatthai", "nikhahitthai", "yamakkanthai", "fongmanthai",
    /* 0xF0 */ "zerothai", "onethai", "twothai", "threethai", "fourthai", "fivethai", "sixthai", "seventhai", "eightthai", "ninethai", "angkhankhuthai", "khomutthai", nullptr, nullptr, nullptr, nullptr,
};

// ISO 8859-15 (Latin-9): Latin-1 with the euro, the carons, the ligatures and Y with diaeresis
char const* const kISO_8859_15[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "Euro", "yen", "Scaron", "section", "scaron", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "Zcaron", "mu", "paragraph", "periodcentered", "zcaron", "onesuperior", "ordmasculine", "guillemotright", "OE", "oe", "Ydieresis", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// ISO 8859-16 (Latin-10)
char const* const kISO_8859_16[kNumOfHalfCodes] = {
    /* 0x80 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0x90 */ ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef", ".notdef",
    /* 0xA0 */ "space", "Aogonek", "aogonek", "Lslash", "Euro", "quotedblbase", "Scaron", "section", "scaron", "copyright", "Scommaaccent", "guillemotleft", "Zacute", "hyphen", "zacute", "Zdotaccent",
    /* 0xB0 */ "degree", "plusminus", "Ccaron", "lslash", "Zcaron", "quotedblright", "paragraph", "periodcentered", "zcaron", "ccaron", "scommaaccent", "guillemotright", "OE", "oe", "Ydieresis", "zdotaccent",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Abreve", "Adieresis", "Cacute", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Dcroat", "Nacute", "Ograve", "Oacute", "Ocircumflex", "Ohungarumlaut", "Odieresis", "Sacute", "Uhungarumlaut", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Eogonek", "Tcommaaccent", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "abreve", "adieresis", "cacute", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "dcroat", "nacute", "ograve", "oacute", "ocircumflex", "ohungarumlaut", "odieresis", "sacute", "uhungarumlaut", "ugrave", "uacute", "ucircumflex", "udieresis", "eogonek", "tcommaaccent", "ydieresis",
};

// KOI8-R (Russian)
char const* const kKOI8_R[kNumOfHalfCodes] = {
    /* 0x80 */ "SF100000", "SF110000", "SF010000", "SF030000", "SF020000", "SF040000", "SF080000", "SF090000", "SF060000", "SF070000", "SF050000", "upblock", "dnblock", "block", "lfblock", "rtblock",
    /* 0x90 */ "ltshade", "shade", "dkshade", "integraltp", "filledbox", "periodcentered", "radical", "approxequal", "lessequal", "greaterequal", "space", "integralbt", "degree", "twosuperior", "periodcentered", "divide",
    /* 0xA0 */ "SF430000", "SF240000", "SF510000", "afii10071", "SF520000", "SF390000", "SF220000", "SF210000", "SF250000", "SF500000", "SF490000", "SF380000", "SF280000", "SF270000", "SF260000", "SF360000",
    /* 0xB0 */ "SF370000", "SF420000", "SF190000", "afii10023", "SF200000", "SF230000", "SF470000", "SF480000", "SF410000", "SF450000", "SF460000", "SF400000", "SF540000", "SF530000", "SF440000", "copyright",
    /* 0xC0 */ "afii10096", "afii10065", "afii10066", "afii10088", "afii10069", "afii10070", "afii10086", "afii10068", "afii10087", "afii10074", "afii10075", "afii10076", "afii10077", "afii10078", "afii10079", "afii10080",
    /* 0xD0 */ "afii10081", "afii10097", "afii10082", "afii10083", "afii10084", "afii10085", "afii10072", "afii10067", "afii10094", "afii10093", "afii10073", "afii10090", "afii10095", "afii10091", "afii10089", "afii10092",
    /* 0xE0 */ "afii10048", "afii10017", "afii10018", "afii10040", "afii10021", "afii10022", "afii10038", "afii10020", "afii10039", "afii10026", "afii10027", "afii10028", "afii10029", "afii10030", "afii10031", "afii10032",
    /* 0xF0 */ "afii10033", "afii10049", "afii10034", "afii10035", "afii10036", "afii10037", "afii10024", "afii10019", "afii10046", "afii10045", "afii10025", "afii10042", "afii10047", "afii10043", "afii10041", "afii10044",
};

// KOI8-U (Ukrainian)
char const* const kKOI8_U[kNumOfHalfCodes] = {
    /* 0x80 */ "SF100000", "SF110000", "SF010000", "SF030000", "SF020000", "SF040000", "SF080000", "SF090000", "SF060000", "SF070000", "SF050000", "upblock", "dnblock", "block", "lfblock", "rtblock",
    /* 0x90 */ "ltshade", "shade", "dkshade", "integraltp", "filledbox", "bullet", "radical", "approxequal", "lessequal", "greaterequal", "space", "integralbt", "degree", "twosuperior", "periodcentered", "divide",
    /* 0xA0 */ "SF430000", "SF240000", "SF510000", "afii10071", "afii10101", "SF390000", "afii10103", "afii10104", "SF250000", "SF500000", "SF490000", "SF380000", "SF280000", "afii10098", "SF260000", "SF360000",
    /* 0xB0 */ "SF370000", "SF420000", "SF190000", "afii10023", "afii10053", "SF230000", "afii10055", "afii10056", "SF410000", "SF450000", "SF460000", "SF400000", "SF540000", "afii10050", "SF440000", "copyright",
    /* 0xC0 */ "afii10096", "afii10065", "afii10066", "afii10088", "afii10069", "afii10070", "afii10086", "afii10068", "afii10087", "afii10074", "afii10075", "afii10076", "afii10077", "afii10078", "afii10079", "afii10080",
    /* 0xD0 */ "afii10081", "afii10097", "afii10082", "afii10083", "afii10084", "afii10085", "afii10072", "afii10067", "afii10094", "afii10093", "afii10073", "afii10090", "afii10095", "afii10091", "afii10089", "afii10092",
    /* 0xE0 */ "afii10048", "afii10017", "afii10018", "afii10040", "afii10021", "afii10022", "afii10038", "afii10020", "afii10039", "afii10026", "afii10027", "afii10028", "afii10029", "afii10030", "afii10031", "afii10032",
    /* 0xF0 */ "afii10033", "afii10049", "afii10034", "afii10035", "afii10036", "afii10037", "afii10024", "afii10019", "afii10046", "afii10045", "afii10025", "afii10042", "afii10047", "afii10043", "afii10041", "afii10044",
};

} // namespace zkGRAPH::zkPDFCodePageTables
