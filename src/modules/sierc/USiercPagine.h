#pragma once
// The page rules of the SI-ERC module window without the window: its
// categories and pages, the catalogue of construction systems and their
// sub-types, the red-mark counters of the pages that count them, and the
// rules by which a grid tells its category complete. The window's
// handlers call these and only show the result.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sierc {

inline constexpr int NumCategorieSierc = 14;
inline constexpr int NumPagineSierc = 18;
extern const std::array<const char*, NumCategorieSierc> CategorieSierc;
extern const std::array<const char*, NumPagineSierc> TitoliPagineSierc;
// The page a category opens (categories 0..10 their own page, the three
// member lists pages 11, 13 and 16); −1 for another index.
int PaginaDellaCategoria(int categoria);
// The category a page belongs to: a member's page to its list's category
// (12 to "CA - Travi", 14 and 15 to "CA - Pilastri", 17 to "CA - Pareti");
// −1 for another index.
int CategoriaDellaPagina(int pagina);
// "Pagina indietro" (passo −1) and "Pagina avanti" (+1) from `pagina`: the
// next page in that direction whose category the building has (a building
// without concrete walls has no walls' pages to page through); −1 when
// there is none.
int PaginaVicinaSierc(int pagina, int passo, const std::array<bool, NumCategorieSierc>& categoriePresenti);

// Category colours: complete, needing attention; the hot and the selected
// button.
struct TColoreSierc {
    uint8_t R, G, B;
};
inline constexpr TColoreSierc ColoreCategoriaCompleta{194, 217, 240};
inline constexpr TColoreSierc ColoreCategoriaDaCompletare{255, 0, 0};
inline constexpr TColoreSierc ColoreBottoneCaldo{255, 206, 56};
inline constexpr TColoreSierc ColoreBottoneSelezionato{255, 231, 162};

// ---- construction systems (page "Tipologia/Destinazione d'uso")
inline constexpr int NumSistemiCostruttiviSierc = 15;
extern const std::array<const char*, NumSistemiCostruttiviSierc> SistemiCostruttiviSierc;
// The sub-types of a system, empty for the systems that have none (and
// for an index out of the list).
std::vector<std::string> ElencoSottotipologie(int sistema);
bool SistemaConSottotipologie(int sistema);
// The width of the empty spacer beside a system box: it takes the place
// of the sub-type box when the system has none.
int LarghezzaSpaziatoreSistema(int sistema);

// A page's count of required marks still red, as the window counts them
// on the page after each change (a mark turned white once counts once, a
// sub-type's mark shown or hidden with its box counts or not). It never
// goes below zero; the page's category is complete at zero.
struct TSegniObbligatori {
    uint8_t Rossi = 0;
    bool Completa() const { return Rossi == 0; }
    // A mark painted white.
    void Togli()
    {
        if (Rossi > 0)
            --Rossi;
    }
};

// ---- page "Geomorfologia": the boxes, their items and the value of the
// section each one writes (the depth of the water table is an edit).
struct TComboSierc {
    const char* Etichetta;
    std::vector<const char*> Voci;
    int Valore; // value of the page's section
};
extern const std::vector<TComboSierc> CombiGeomorfologia;
inline constexpr int ValoreProfonditaFalda = 8;
inline constexpr int ValorePresenzaFaglia = 4, ValorePresenzaFrana = 6;

// ---- page "Tipologia/Destinazione d'uso": the value each box writes.
inline constexpr int ValoreSistemaX = 0, ValoreSottotipoX = 1, ValoreSistemaY = 2, ValoreSottotipoY = 3,
                     ValorePareteNonStrutturale = 4, ValoreIsolatore = 9, ValoreClasseUso = 10,
                     ValoreDestinazioneUso = 11;
extern const std::array<const char*, 2> TipologiePareteNonStrutturale;
// The lists of the regional form behind the isolator (twelve items), the
// importance of the work (six) and its use (fourteen), by the value each
// writes: a value of them typed by number names an item of its list (a
// whole number from 0), or its Italian reason; any other value stands.
inline constexpr int VociIsolatore = 12, VociClasseUso = 6, VociDestinazioneUso = 14;
std::string VoceTipologiaRifiutata(int valore, const std::string& testo);

// ---- grids
// The stratigraphy (six columns, rows from 1) and the load table (fourteen
// columns) kept in their sections: the value of cell (row, column).
inline constexpr int ColonneStratigrafia = 6, ColonneCarichi = 14;
inline int ValoreCellaStratigrafia(int riga, int colonna) { return 8 + ColonneStratigrafia * (riga - 1) + colonna; }
inline int ValoreCellaCarichi(int riga, int colonna) { return 2 + ColonneCarichi * (riga - 1) + colonna; }
// A stratum whose shear-wave speed (column 3) is not a positive number
// (zero however written, negative, blank) leaves the page incomplete.
bool StratigrafiaCompleta(const std::vector<std::string>& colonna3);
// The snow load of the top storey is asked for: 0 (however written), a
// negative load or a blank cell leaves the page incomplete.
bool NeveCompilata(const std::string& cella);

// ---- pages "Condizioni stratigrafiche e topografiche" and
// "Geomorfologia": the site's measures typed by hand. The Italian reason a
// number (as the field writes it) is refused, empty when it stands.
// The ground level is a height of the Italian territory, from a little
// below the sea (the reclaimed lowlands) to the highest summit.
inline constexpr double QuotaPianoCampagnaMinima = -10, QuotaPianoCampagnaMassima = 4810;
std::string QuotaPianoCampagnaRifiutata(const std::string& valore);
// The water table's depth is measured from the ground level down.
std::string ProfonditaFaldaRifiutata(const std::string& valore);
// A stratum's cell typed in row `riga` (0 the top stratum), column
// `colonna`, against the base depths of the column (column 2) as they
// stand: a base lies below the ground and below the base of the stratum
// above it, above the base of the stratum below it (a base not yet given,
// 0 or blank, bounds nothing); the shear-wave speed, the SPT blows and
// the undrained cohesion are never negative. The text columns take any
// text.
std::string CellaStratigrafiaRifiutata(const std::vector<std::string>& colonna2, std::size_t riga, int colonna,
                                       const std::string& valore);
// The strata in order down the column: every base a number above zero,
// each deeper than the one above. A stratum without its base leaves the
// page incomplete as one without its speed does.
bool StratiInOrdine(const std::vector<std::string>& colonna2);

// The peak ground acceleration an existing building bore before the
// intervention, or bears after it (m/s²): above zero.
std::string AccelerazioneInterventoRifiutata(const std::string& valore);

// ---- page "Geometria": what the engineer types by hand (the controls
// "Edit48" and "Edit49", the least distances from the neighbouring
// buildings; "Edit58" to "Edit61", height, storeys and sizes of the
// building as it was). The Italian reason a number (as the field writes
// it) is refused, empty when it stands: a distance is never negative (0
// for a building in a row); the old building's measures are above zero
// and its storeys a whole number, unless the work is a new building
// (`esistente` false), where they stay 0.
std::string ValoreGeometriaRifiutato(const std::string& controllo, const std::string& valore, bool esistente);

// The heading row of the non-structural walls grid and its widths.
struct TColonnaGriglia {
    const char* Titolo;
    int Larghezza;
};
extern const std::array<TColonnaGriglia, 5> IntestaTabellaTamponature;

// Which grids of the pages the engineer completes and which show what the
// model and its calculation gave. The latter are read-only: their values
// are mended in the model and the file generated again, never typed over
// here, so that the file filed says what the calculation says. The
// storey displacements and the loads' areas are not drawn from the
// calculation (the generator writes zeros and says so): the engineer
// completes them, and so the strata and the non-structural walls.
struct TRegolaGrigliaSierc {
    const char* Griglia; // the grid's name on its page (a prefix for the numbered combination grids)
    int Pagina;
    bool Modificabile;
};
extern const std::array<TRegolaGrigliaSierc, 13> RegoleGriglieSierc;
// The rule of a grid by its name; a grid the table does not know is
// read-only.
bool GrigliaModificabileSierc(const std::string& griglia);

// ---- page "CA-Dati strutturali" of a building with concrete members: the
// strength class the design strength falls in (ClasseCalcestruzzoSierc
// gives the item), the steel grade of a characteristic yield strength.
extern const std::array<const char*, 11> ClassiCalcestruzzoSierc;
// "B450C" for 4500 daN/cm², empty for any other value (the page then shows
// the strength itself: no grade is made up for it).
std::string AcciaioSierc(double fyk);
// The page's four materials: caption, the value of the section that holds
// the strength (daN/cm²), concrete or steel.
struct TMaterialeDatiStrutturaliSierc {
    const char* Etichetta;
    int Valore;
    bool Calcestruzzo;
};
extern const std::array<TMaterialeDatiStrutturaliSierc, 4> MaterialiDatiStrutturaliSierc;

} // namespace sierc
