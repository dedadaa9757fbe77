#pragma once
// The files of the DORAR.CA filing: the number forms they share, the one
// routine that saves a table or the key-value file, the reader that takes
// them back, the names of the working folder and of the ".import" archive,
// and the archive itself.
//
// Every file is ANSI text (Windows-1252) without a byte-order mark, each
// line ended by CR LF, the last one too; reals use "." and no thousands
// separator.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dorarca {

// "%1.2f", "%1.3f" and plain integers. A value that is not a number has no
// place in the filing: it is written as zero, and the writers that can
// meet one log the key (see TRigheDorarCA).
std::string Fmt2(double v);
std::string Fmt3(double v);
std::string FmtInt(long long v);
// The shortest text of a single-precision value widened to double (up to
// 15 significant digits), as the site coordinates are kept: 41.9f gives
// "41.9000015258789".
std::string FmtGen(float v);

// The model's units to those of the filing.
inline double CmAm(double cm) { return cm / 100.0; }
inline double Cm2Am2(double cm2) { return cm2 / 10000.0; }
inline double DaNAkN(double daN) { return daN / 100.0; }
inline double DaNcmAkNm(double daNcm) { return daNcm / 10000.0; }
inline double DaNcm2ANmm2(double daNcm2) { return daNcm2 / 10.0; }

// The lines of one file as a writer builds them, with the keys whose value
// was not a number (written as zero) for the log.
struct TRigheDorarCA {
    std::vector<std::string> Righe;
    std::vector<std::string> NonNumerici;
    void Testo(const std::string& riga) { Righe.push_back(riga); }
    void Chiave2(const std::string& chiave, double v);
    void Chiave3(const std::string& chiave, double v);
    void ChiaveInt(const std::string& chiave, long long v);
    void ChiaveFlag(const std::string& chiave, bool v) { ChiaveInt(chiave, v ? 1 : 0); }
};

// Saves `righe` as `percorso` + ".txt" when they hold more than the header
// (two lines or more) and adds the table's name to `log`; with one line or
// none nothing is written or logged. Returns whether the file was written.
// An existing file of the name is replaced; a write that fails throws
// vantor::EErroreIO naming the file.
bool SalvaTabellaDorarCA(const std::vector<std::string>& righe, const std::filesystem::path& percorso,
                         std::vector<std::string>& log);

// The lines of a file written by SalvaTabellaDorarCA, back in UTF-8. A file
// with a byte-order mark, a line not ended by CR LF or a stray CR is
// refused (vantor::EMovra, Italian, naming the file and the line).
std::vector<std::string> LeggiFileDorarCA(const std::filesystem::path& file);
// A key-value file's lines as a map; a line without "=" or a key met twice
// is refused as above.
std::map<std::string, std::string> ChiaviDorarCA(const std::vector<std::string>& righe);
// A table's header and rows split at ";"; a row whose field count is not
// the header's is refused.
struct TTabellaLetta {
    std::vector<std::string> Intestazione;
    std::vector<std::vector<std::string>> Righe;
};
TTabellaLetta TabellaDorarCA(const std::vector<std::string>& righe);

// "DorarCA_" + the project archive's file name (no folder) with every "."
// turned into "_": "Casa.Nuova.mvq" gives "DorarCA_Casa_Nuova_mvq".
std::string NomeCartellaDorarCA(const std::string& nomeFileArchivio);
inline constexpr const char* EstensioneArchivioDorarCA = ".import";
inline constexpr const char* NomeVista3D = "Vista3D.bmp";

// Packs every file of `cartella` into the ZIP `archivio` (written anew,
// the entries named by their file name). Throws vantor::EZip.
void CreaArchivioDorarCA(const std::filesystem::path& archivio, const std::filesystem::path& cartella);

} // namespace dorarca
