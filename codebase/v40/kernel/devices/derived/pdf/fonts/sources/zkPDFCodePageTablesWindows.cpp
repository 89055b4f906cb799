// Written by zkPDFCodePageTables.py from its grids: edit the grids there and run it again.

#include "zkPDFCodePageTables.h"

namespace zkGRAPH::zkPDFCodePageTables {

// Windows-874 (Thai)
char const* const kCP874[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, nullptr, nullptr, nullptr, "ellipsis", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 0xA0 */ "space", "kokaithai", "khokhaithai", "khokhuatthai", "khokhwaithai", "khokhonthai", "khorakhangthai", "ngonguthai", "chochanthai", "chochingthai", "chochangthai", "sosothai", "chochoethai", "yoyingthai", "dochadathai", "topatakthai",
    /* 0xB0 */ "thothanthai", "thonangmonthothai", "thophuthaothai", "nonenthai", "dodekthai", "totaothai", "thothungthai", "thothahanthai", "thothongthai", "nonuthai", "bobaimaithai", "poplathai", "phophungthai", "fofathai", "phophanthai", "fofanthai",
    /* 0xC0 */ "phosamphaothai", "momathai", "yoyakthai", "roruathai", "ruthai", "lolingthai", "luthai", "wowaenthai", "sosalathai", "sorusithai", "sosuathai", "hohipthai", "lochulathai", "oangthai", "honokhukthai", "paiyannoithai",
    /* 0xD0 */ "saraathai", "maihanakatthai", "saraaathai", "saraamthai", "saraithai", "saraiithai", "sarauethai", "saraueethai", "sarauthai", "sarauuthai", "phinthuthai", nullptr, nullptr, nullptr, nullptr, "bahtthai",
    /* 0xE0 */ "saraethai", "saraaethai", "saraothai", "saraaimaimuanthai", "saraaimaimalaithai", "lakkhangyaothai", "maiyamokthai", "maitaikhuthai", "maiekthai", "maithothai", "maitrithai", "maichattawathai", "thanthakhatthai", "nikhahitthai", "yamakkanthai", "fongmanthai",
    /* 0xF0 */ "zerothai", "onethai", "twothai", "threethai", "fourthai", "fivethai", "sixthai", "seventhai", "eightthai", "ninethai", "angkhankhuthai", "khomutthai", nullptr, nullptr, nullptr, nullptr,
};

// Windows-1250 (Central European)
char const* const kCP1250[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", nullptr, "quotedblbase", "ellipsis", "dagger", "daggerdbl", nullptr, "perthousand", "Scaron", "guilsinglleft", "Sacute", "Tcaron", "Zcaron", "Zacute",
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", nullptr, "trademark", "scaron", "guilsinglright", "sacute", "tcaron", "zcaron", "zacute",
    /* 0xA0 */ "space", "caron", "breve", "Lslash", "currency", "Aogonek", "brokenbar", "section", "dieresis", "copyright", "Scedilla", "guillemotleft", "logicalnot", "hyphen", "registered", "Zdotaccent",
    /* 0xB0 */ "degree", "plusminus", "ogonek", "lslash", "acute", "mu", "paragraph", "periodcentered", "cedilla", "aogonek", "scedilla", "guillemotright", "Lcaron", "hungarumlaut", "lcaron", "zdotaccent",
    /* 0xC0 */ "Racute", "Aacute", "Acircumflex", "Abreve", "Adieresis", "Lacute", "Cacute", "Ccedilla", "Ccaron", "Eacute", "Eogonek", "Edieresis", "Ecaron", "Iacute", "Icircumflex", "Dcaron",
    /* 0xD0 */ "Dcroat", "Nacute", "Ncaron", "Oacute", "Ocircumflex", "Ohungarumlaut", "Odieresis", "multiply", "Rcaron", "Uring", "Uacute", "Uhungarumlaut", "Udieresis", "Yacute", "Tcommaaccent", "germandbls",
    /* 0xE0 */ "racute", "aacute", "acircumflex", "abreve", "adieresis", "lacute", "cacute", "ccedilla", "ccaron", "eacute", "eogonek", "edieresis", "ecaron", "iacute", "icircumflex", "dcaron",
    /* 0xF0 */ "dcroat", "nacute", "ncaron", "oacute", "ocircumflex", "ohungarumlaut", "odieresis", "divide", "rcaron", "uring", "uacute", "uhungarumlaut", "udieresis", "yacute", "tcommaaccent", "dotaccent",
};

// Windows-1251 (Cyrillic)
char const* const kCP1251[kNumOfHalfCodes] = {
    /* 0x80 */ "afii10051", "afii10052", "quotesinglbase", "afii10100", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "Euro", "perthousand", "afii10058", "guilsinglleft", "afii10059", "afii10061", "afii10060", "afii10145",
    /* 0x90 */ "afii10099", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", nullptr, "trademark", "afii10106", "guilsinglright", "afii10107", "afii10109", "afii10108", "afii10193",
    /* 0xA0 */ "space", "afii10062", "afii10110", "afii10057", "currency", "afii10050", "brokenbar", "section", "afii10023", "copyright", "afii10053", "guillemotleft", "logicalnot", "hyphen", "registered", "afii10056",
    /* 0xB0 */ "degree", "plusminus", "afii10055", "afii10103", "afii10098", "mu", "paragraph", "periodcentered", "afii10071", "afii61352", "afii10101", "guillemotright", "afii10105", "afii10054", "afii10102", "afii10104",
    /* 0xC0 */ "afii10017", "afii10018", "afii10019", "afii10020", "afii10021", "afii10022", "afii10024", "afii10025", "afii10026", "afii10027", "afii10028", "afii10029", "afii10030", "afii10031", "afii10032", "afii10033",
    /* 0xD0 */ "afii10034", "afii10035", "afii10036", "afii10037", "afii10038", "afii10039", "afii10040", "afii10041", "afii10042", "afii10043", "afii10044", "afii10045", "afii10046", "afii10047", "afii10048", "afii10049",
    /* 0xE0 */ "afii10065", "afii10066", "afii10067", "afii10068", "afii10069", "afii10070", "afii10072", "afii10073", "afii10074", "afii10075", "afii10076", "afii10077", "afii10078", "afii10079", "afii10080", "afii10081",
    /* 0xF0 */ "afii10082", "afii10083", "afii10084", "afii10085", "afii10086", "afii10087", "afii10088", "afii10089", "afii10090", "afii10091", "afii10092", "afii10093", "afii10094", "afii10095", "afii10096", "afii10097",
};

// Windows-1252 (Western)
char const* const kCP1252[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", nullptr, "Zcaron", nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", "tilde", "trademark", "scaron", "guilsinglright", "oe", nullptr, "zcaron", "Ydieresis",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};

// Windows-1253 (Greek)
char const* const kCP1253[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", nullptr, "perthousand", nullptr, "guilsinglleft", nullptr, nullptr, nullptr, nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", nullptr, "trademark", nullptr, "guilsinglright", nullptr, nullptr, nullptr, nullptr,
    /* 0xA0 */ "space", "dieresistonos", "Alphatonos", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", nullptr, "guillemotleft", "logicalnot", "hyphen", "registered", "afii00208",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "tonos", "mu", "paragraph", "periodcentered", "Epsilontonos", "Etatonos", "Iotatonos", "guillemotright", "Omicrontonos", "onehalf", "Upsilontonos", "Omegatonos",
    /* 0xC0 */ "iotadieresistonos", "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa", "Lambda", "Mu", "Nu", "Xi", "Omicron",
    /* 0xD0 */ "Pi", "Rho", nullptr, "Sigma", "Tau", "Upsilon", "Phi", "Chi", "Psi", "Omega", "Iotadieresis", "Upsilondieresis", "alphatonos", "epsilontonos", "etatonos", "iotatonos",
    /* 0xE0 */ "upsilondieresistonos", "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda", "mu", "nu", "xi", "omicron",
    /* 0xF0 */ "pi", "rho", "sigma1", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega", "iotadieresis", "upsilondieresis", "omicrontonos", "upsilontonos", "omegatonos", nullptr,
};

// Windows-1254 (Turkish)
char const* const kCP1254[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", nullptr, nullptr, nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", "tilde", "trademark", "scaron", "guilsinglright", "oe", nullptr, nullptr, "Ydieresis",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Gbreve", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Idotaccent", "Scedilla", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "gbreve", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "dotlessi", "scedilla", "ydieresis",
};

// Windows-1255 (Hebrew)
char const* const kCP1255[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "circumflex", "perthousand", nullptr, "guilsinglleft", nullptr, nullptr, nullptr, nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", "tilde", "trademark", nullptr, "guilsinglright", nullptr, nullptr, nullptr, nullptr,
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "afii57636", "yen", "brokenbar", "section", "dieresis", "copyright", "multiply", "guillemotleft", "logicalnot", "sfthyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "middot", "cedilla", "onesuperior", "divide", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "afii57799", "afii57801", "afii57800", "afii57802", "afii57793", "afii57794", "afii57795", "afii57798", "afii57797", "afii57806", nullptr, "afii57796", "afii57807", "afii57839", "afii57645", "afii57841",
    /* 0xD0 */ "afii57842", "afii57804", "afii57803", "afii57658", "afii57716", "afii57717", "afii57718", "gereshhebrew", "gershayimhebrew", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 0xE0 */ "afii57664", "afii57665", "afii57666", "afii57667", "afii57668", "afii57669", "afii57670", "afii57671", "afii57672", "afii57673", "afii57674", "afii57675", "afii57676", "afii57677", "afii57678", "afii57679",
    /* 0xF0 */ "afii57680", "afii57681", "afii57682", "afii57683", "afii57684", "afii57685", "afii57686", "afii57687", "afii57688", "afii57689", "afii57690", nullptr, nullptr, "afii299", "afii300", nullptr,
};

// Windows-1257 (Baltic)
char const* const kCP1257[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", nullptr, "quotedblbase", "ellipsis", "dagger", "daggerdbl", nullptr, "perthousand", nullptr, "guilsinglleft", nullptr, "dieresis", "caron", "cedilla",
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", nullptr, "trademark", nullptr, "guilsinglright", nullptr, "macron", "ogonek", nullptr,
    /* 0xA0 */ "space", nullptr, "cent", "sterling", "currency", nullptr, "brokenbar", "section", "Oslash", "copyright", "Rcommaaccent", "guillemotleft", "logicalnot", "hyphen", "registered", "AE",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "oslash", "onesuperior", "rcommaaccent", "guillemotright", "onequarter", "onehalf", "threequarters", "ae",
    /* 0xC0 */ "Aogonek", "Iogonek", "Amacron", "Cacute", "Adieresis", "Aring", "Eogonek", "Emacron", "Ccaron", "Eacute", "Zacute", "Edotaccent", "Gcommaaccent", "Kcommaaccent", "Imacron", "Lcommaaccent",
    /* 0xD0 */ "Scaron", "Nacute", "Ncommaaccent", "Oacute", "Omacron", "Otilde", "Odieresis", "multiply", "Uogonek", "Lslash", "Sacute", "Umacron", "Udieresis", "Zdotaccent", "Zcaron", "germandbls",
    /* 0xE0 */ "aogonek", "iogonek", "amacron", "cacute", "adieresis", "aring", "eogonek", "emacron", "ccaron", "eacute", "zacute", "edotaccent", "gcommaaccent", "kcommaaccent", "imacron", "lcommaaccent",
    /* 0xF0 */ "scaron", "nacute", "ncommaaccent", "oacute", "omacron", "otilde", "odieresis", "divide", "uogonek", "lslash", "sacute", "umacron", "udieresis", "zdotaccent", "zcaron", "dotaccent",
};

// Windows-1258 (Vietnamese)
char const* const kCP1258[kNumOfHalfCodes] = {
    /* 0x80 */ "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "circumflex", "perthousand", nullptr, "guilsinglleft", "OE", nullptr, nullptr, nullptr,
    /* 0x90 */ nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", "tilde", "trademark", nullptr, "guilsinglright", "oe", nullptr, nullptr, "Ydieresis",
    /* 0xA0 */ "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    /* 0xB0 */ "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    /* 0xC0 */ "Agrave", "Aacute", "Acircumflex", "Abreve", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis", "gravecomb", "Iacute", "Icircumflex", "Idieresis",
    /* 0xD0 */ "Dcroat", "Ntilde", "hookabovecomb", "Oacute", "Ocircumflex", "Ohorn", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Uhorn", "tildecomb", "germandbls",
    /* 0xE0 */ "agrave", "aacute", "acircumflex", "abreve", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis", "acutecomb", "iacute", "icircumflex", "idieresis",
    /* 0xF0 */ "dcroat", "ntilde", "dotbelowcomb", "oacute", "ocircumflex", "ohorn", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "uhorn", "dong", "ydieresis",
};

} // namespace zkGRAPH::zkPDFCodePageTables
