#pragma once
// The attachments the regional filing asks for, written from the SI-ERC
// module's data: workbooks of the storey, load and displacement tables
// and of the reinforced-concrete members (one sheet "Foglio1", headings
// in row 0 turned by 45°, numbers as number cells), and text files of
// the elastic response ordinates, the vibration modes and the pushover
// curve. A value that is not a number stops the export with the Italian
// reason and writes nothing.
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "modules/sierc/UModuloSierc.h"

namespace sierc {

using TGrigliaSierc = std::vector<std::vector<std::string>>; // rows of cells, the heading row left out

// Headings of the workbooks, in column order.
extern const std::vector<const char*> IntestazioniCarichiXLS;
extern const std::vector<const char*> IntestazioniGeometriaXLS;
extern const std::vector<const char*> IntestazioniGeometriaParetiXLS;
extern const std::vector<const char*> IntestazioniSpostamentiXLS;
extern const std::vector<const char*> IntestazioniTraviXLS;
extern const std::vector<const char*> IntestazioniPilastriRettangolariXLS;
extern const std::vector<const char*> IntestazioniPilastriCircolariXLS;
extern const std::vector<const char*> IntestazioniParetiXLS;

// The tables of the pages, from the data file.
// Load table: one row per storey above ground, fourteen columns.
TGrigliaSierc TabellaCarichi(const TModuloSierc& m);
// Storey table of the geometry: storey, height, sizes, mass, stiffnesses,
// centres (twelve columns); the wall table: width and height.
TGrigliaSierc TabellaPiani(const TModuloSierc& m);
TGrigliaSierc TabellaPareteGeometria(const TModuloSierc& m);
// Limit states the project uses (SLO, SLD, SLV, SLC), from the seismic
// input.
std::array<bool, 4> StatiLimiteUsati(const TModuloSierc& m);
// Storey displacements of the identification: storey, then x and y of
// each limit state used.
TGrigliaSierc TabellaSpostamenti(const TModuloSierc& m);

// Where the identification's mode blocks begin and how many there are (0
// and 0 without modes).
struct TModiSierc {
    std::size_t InizioModi = 0;
    std::size_t NumModi = 0;
};
TModiSierc ModiSierc(const TModuloSierc& m);
// The response ordinates of the seismic input: points per spectrum and the
// columns (periods, values) of each.
struct TSpettriSierc {
    std::size_t NumPuntiSpettro = 0;
    std::vector<std::string> Nomi;                   // "Spettro SLD", ...
    std::vector<std::vector<std::string>> Colonne; // 2r − 2 periods, 2r − 1 values of spectrum r (from 1)
};
TSpettriSierc SpettriSierc(const TModuloSierc& m);

// ---- workbooks (the file is written whole or not at all)
void EsportaTabellaXLS(const std::filesystem::path& file, const std::vector<const char*>& intestazioni,
                       const TGrigliaSierc& righe);
// The sheet column of each column of the displacement table, by the limit
// states used: SLO, SLD, SLV; SLD, SLV; SLD, SLV, SLC; all four. Any other
// set has none, and its rows stay empty.
std::vector<int> ColonneSpostamentiXLS(const std::array<bool, 4>& stati);
void EsportaSpostamentiXLS(const std::filesystem::path& file, const TGrigliaSierc& righe,
                           const std::array<bool, 4>& stati);
// `sovrapposizione`: the lap-length field of the beam page, or of the
// column page, as typed ("" reads 0).
void EsportaTraviXLS(const std::filesystem::path& file, const TModuloSierc& m, const std::string& sovrapposizione = {});
void EsportaPilastriRettangolariXLS(const std::filesystem::path& file, const TModuloSierc& m,
                                    const std::string& sovrapposizione);
void EsportaPilastriCircolariXLS(const std::filesystem::path& file, const TModuloSierc& m,
                                 const std::string& sovrapposizione);
void EsportaParetiXLS(const std::filesystem::path& file, const TModuloSierc& m);

// ---- text files (tab-separated)
std::vector<std::string> TestoSpettro(const TModuloSierc& m, std::size_t spettro); // spectrum from 1
std::vector<std::string> TestoModi(const TModuloSierc& m);
// A capacity curve in cm and daN written in m and kN; a point at the same
// displacement as the one before is left out.
std::vector<std::string> TestoCurvaPushover(const std::vector<std::pair<double, double>>& curva);
// The pushover analyses stored beside a calculation's result file (empty
// without any), and the capacity curve of analysis `analisi` (from 1) as
// its text file holds it; an analysis not stored is refused (vantor::EMovra).
std::vector<std::string> AnalisiPushoverSierc(const std::filesystem::path& nomeCalcolo);
std::vector<std::string> TestoPushoverSierc(const std::filesystem::path& nomeCalcolo, int analisi);
void ScriviTestoSierc(const std::filesystem::path& file, const std::vector<std::string>& righe);

} // namespace sierc
