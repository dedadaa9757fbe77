/*
 * Builds the content of a data file as one list of strings per section, then flattens the lists
 * into lines, each section's header before its values, and writes them to disk. The lists come
 * back by value, so a test can alter its own copy before having it written. Values carry no names:
 * position gives them their meaning, so one added or dropped shifts those after it, and rows
 * describing the same beam or column must keep the same order across sections.
 */
#pragma once
// A small SI-ERC data file written by hand, shared by the module's tests.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/USiercTipi.h"

// A three-storey frame with one basement: one beam position, two circular
// columns before a rectangular one, one wall; SLD, SLV and SLC used, three
// points per response curve, two modes.
inline std::array<std::vector<std::string>, sierc::NumSezioniSierc> SezioniFixture()
{
    using namespace sierc;
    using S = std::vector<std::string>;
    std::array<S, NumSezioniSierc> s;
    s[SezDatiGenerali] = {"Scuola", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                          "0",      "0", "0", "0", "0", "CS", "Rende", "39.3500", "16.2300"};
    // The 3 before the first name counts the spectra, four strings each. A curve gives its three
    // abscissas first, then its three ordinates: for SLV 0.000, 0.150, 0.300, then 0.250, 0.620,
    // 0.620.
    s[SezInputSismico] = {"50",          "0",   "0",           "false", "false", "true",        "false",
                          "true",        "false", "true",      "false", "3",     "Spettro SLD", "SLD",
                          "Orizzontale", "5",   "Spettro SLV", "SLV",   "Orizzontale", "5", "Spettro SLC",
                          "SLC",         "Orizzontale", "5",   "0",     "0",     "3",
                          "0.000", "0.100", "0.200", "0.120", "0.300", "0.300",  // SLD
                          "0.000", "0.150", "0.300", "0.250", "0.620", "0.620",  // SLV
                          "0.000", "0.160", "0.320", "0.310", "0.780", "0.780"}; // SLC
    s[SezCondStratTop] = {"0", "39.3500", "16.2300", "0", "1.50", "0", "0", "2",
                          "A", "ghiaia", "3.00", "250", "20", "0.00",
                          "B", "argilla", "12.00", "0", "10", "50.00"};
    s[SezGeomorfologia] = {"2", "0", "0", "false", "false", "0", "false", "0", "4.50", "0", "0"};
    s[SezTipDestDuso] = {"0", "1", "0", "1", "0", "true", "true", "0", "0", "0", "2", "3", "0"};
    S car = {"3", "1"};
    // Two rows of 14 values. The row number comes from the list's size, still 2 on the first pass
    // and 16 on the second, so a value added to car before this loop would number both rows 2.
    for (const char* neve : {"0.00", "1.20"}) // snow asked on the top storey
        for (const char* x : {car.size() == 2 ? "1" : "2", "4.00", "180.50", "8.20", "40.00", "0", "2.00", "180.50",
                              "0.00", "0.00", "0", "2.00", neve, "180.50"})
            car.push_back(x);
    // The five combinations (flag, two rows of G1, G2, Qk1, Qk2), the
    // frequent one left out; the user conditions' flag.
    for (const char* flag : {"true", "true", "false", "true", "true"}) {
        // The combination left out still writes its eight coefficients, which keeps the later ones
        // in place: 5 x 9 = 45 values.
        car.push_back(flag);
        for (const char* x : {"1.30", "1.50", "1.50", "0.75", "1.30", "1.50", "1.05", "1.50"})
            car.push_back(x);
    }
    car.push_back("false");
    s[SezCarEComb] = car;
    s[SezFondazioni] = {"si", "2", "true", "numero plinti", "da inserire", "da inserire"};
    s[SezGeometria] = {"6.00", "12.00", "0.00", "8.00", "0.00",
                       "1", "3.00", "12.00", "8.00", "122.50", "120000.50", "80000.00", "500.00", "5.00", "3.00", "4.80", "3.10",
                       "2", "6.00", "12.00", "8.00", "82.34", "90000.00", "60000.00", "400.00", "5.10", "2.90", "4.70", "3.20",
                       "5.40", "1.50", "false", "false", "false", "false", "0.04", "0.04",
                       "1", "3.50", "6.00", "6.00", "0", "0", "0"};
    s[SezRegolarita] = S(13, "si");
    s[SezRegolarita].insert(s[SezRegolarita].end(), {"0", "0", "0", "0"}); // items of the last four boxes
    S id = {"1", "1", "3.90", "3.90", "1", "0.412", "0.398", "204.84", "0.00", "0.00"};
    // Each mode gives its number and six distinct values, 0.0010 to 0.0015 for the first and
    // 0.0020 to 0.0025 for the second, so a swapped row or column shows.
    for (int r = 1; r <= 2; ++r) {
        id.push_back(std::to_string(r));
        for (int k = 0; k < 6; ++k)
            id.push_back("0.00" + std::to_string(r) + std::to_string(k));
    }
    for (const char* x : {"0", "4", "2", "1", "0.41", "78.20", "0.10", "1.20", "2", "0.40", "0.20", "77.90", "0.30",
                          "0.00", "0.00", "0", "0"})
        id.push_back(x);
    s[SezIdentificazione] = id;
    s[SezCADatiStrutturali] = {"14.17", "14.17", "false", "391.30", "391.30", "Solaio tipo", "Interna X"};
    s[SezCADatiTravi] = {"30.00", "30.00", "50.00", "0.00", "4.00", "5.00", "75.00", "20.50",
                         "30.00", "30.00", "50.00", "20.00", "4.00", "4.50", "75.00", "18.00"};
    // Two entries per beam row: x and y of the bars in turn, then their diameters. Ten coordinates
    // make five bars, (4, 4), (26, 4), (15, 20), (4, 46), (26, 46), and need five diameters.
    s[SezArmLongTravi] = {"@4.00@4.00@26.00@4.00@15.00@20.00@4.00@46.00@26.00@46.00", "@16@16@12@14@14",
                          "@4.00@4.00@26.00@4.00@15.00@30.00@4.00@46.00@26.00@46.00", "@20@20@10@12@12"};
    s[SezArmTrasvTravi] = {"8", "2", "7.50", "8", "2", "10.00"};
    s[SezTraviRisult] = {"-45.20", "0.0012", "38.10", "0.0009"};
    s[SezCAPilastri] = {"1", "Pilastro interno", "Circolare", "1", "Pilastro d'angolo", "Circolare",
                        "2", "Pilastro esterno lungo x", "Rettangolare"};
    s[SezCADatiPilastri] = {"0", "0", "40.00", "32.40", "60.00", "3", "3", "50.00", "42.00", "55.00",
                            "1", "1", "30.00", "40.00", "45.00"};
    // The circular columns take two single numbers each. The rectangular one lists coordinates and
    // diameters as the beams do: 16 numbers for 8 bars, inside its 30 x 40 section.
    s[SezArmLongPilastri] = {"@8", "@16", "@10", "@14",
                             "@4.00@4.00@26.00@4.00@4.00@12.00@4.00@20.00@26.00@20.00@4.00@28.00@4.00@36.00@26.00@36.00",
                             "@20@20@16@16@16@16@20@20"};
    // Four values for a circular column, six for the rectangular one, so the rows can be told
    // apart only by knowing the shapes and their order.
    s[SezArmTrasvPilastri] = {"8", "10.00", "10.00", "15.00", "8", "9.00", "9.00", "14.00",
                              "8", "2", "3", "15.00", "10.00", "10.00"};
    // The decimals name the column and, in the last four values, the place too: 12.20 belongs to
    // column 2, and 0.23 is its third small value.
    s[SezPilastriRisult] = {"10.10", "11.10", "12.10", "13.10", "140.10", "0.11", "0.12", "0.13", "0.14",
                            "10.20", "11.20", "12.20", "13.20", "140.20", "0.21", "0.22", "0.23", "0.24",
                            "10.30", "11.30", "12.30", "13.30", "140.30", "0.31", "0.32", "0.33", "0.34"};
    s[SezCAPareti] = {"1", "Parete 3-7 imp. 1"};
    S pa = {"5.00", "2.50", "90", "0", "3.50", "0.30", "4.00", "0.60", "3.00", "5.65", "7.60", "12.00",
            "3.93", "5.40", "10.00", "9", "12.06", "16.00", "6.00", "8", "10.00", "2", "2", "820.00", "310.00",
            "950.00"};
    // Ten zeros hold their places, so that 120.00 lands as the 37th value.
    for (int i = 0; i < 10; ++i)
        pa.push_back("0.00");
    pa.push_back("120.00");
    s[SezCADatiPareti] = pa;
    s[SezTamponature] = {"1", "0", "0", "0", "0"};
    return s;
}

// Writes the sections in index order, the same index picking header and values. The file name is
// fixed, so two calls with one folder give the same path.
inline std::filesystem::path ScriviFixture(const std::filesystem::path& dir,
                                           const std::array<std::vector<std::string>, sierc::NumSezioniSierc>& s)
{
    using namespace sierc;
    std::vector<std::string> righe;
    for (int k = 0; k < NumSezioniSierc; ++k) {
        righe.emplace_back(IntestazioniSezioniSierc[static_cast<std::size_t>(k)]);
        AccodaValoriSezione(s[static_cast<std::size_t>(k)], righe);
    }
    const std::filesystem::path f = dir / "Archivio.mvq.SIERC";
    ScriviRigheFile(f, righe);
    return f;
}

