#pragma once
// The chapters of the general report's editor: the 48 nodes of the chapter
// tree with their panels and help contexts, the chapter menu, where the
// panels stand and how they slide into view, and the completion images of
// the nodes computed from the panels and the record. Without Qt: the
// window mirrors these states in its widgets.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumPannelli.h"

namespace ovrum {

inline constexpr int NumNodiCapitoli = 48;

struct TNodoCapitolo {
    std::string titolo;
    int padre;          // -1 at the top level
    std::string pannello;
    // Help context; with `pagine` the context of page k of the panel's page
    // control is contesto + k; -1 leaves the previous context.
    int contesto;
    std::string pagine; // page control whose page chooses the context
};
const std::array<TNodoCapitolo, NumNodiCapitoli>& NodiCapitoli();
// The parent nodes in the order the tree's handlers visit them.
const std::vector<int>& NodiPadre();
// The panels in the order the current panel is looked for (the last at the
// shown position wins).
const std::vector<std::string>& OrdinePannelli();
// The help context of selecting `nodo` with page `pagina` of its page
// control shown; `precedente` when the node keeps it.
int ContestoAiuto(int nodo, int pagina, int precedente);

// Images of the tree's nodes (the indexes of its image list).
enum TImmagineNodo : int {
    IN_Incompleto = 0, IN_Selezionato = 1, IN_Secondo = 2, IN_SecondoSelezionato = 3, IN_CartellaChiusa = 4,
    IN_CartellaAperta = 5, IN_Completo = 6, IN_CartellaCompletaChiusa = 8, IN_CartellaCompletaAperta = 9
};
struct TStatoAlbero {
    std::array<int, NumNodiCapitoli> immagini{};
    std::array<bool, NumNodiCapitoli> espanso{};
    int selezionato = -1;
};
// The tree as a new window shows it: design images, every parent collapsed.
TStatoAlbero AlberoIniziale();
// After a node expanded: each expanded parent takes the open folder and its
// first child is selected, in the order of `NodiPadre`; the node to select
// (-1 none).
int AlberoEspanso(TStatoAlbero& a);
// After a node collapsed: the parents' folders as they stand.
void AlberoChiuso(TStatoAlbero& a);

// Recomputes every node's image from the panels (copied into the record
// first), shows the no-material hints and recomputes `flagSLD`.
// `flagAzSism`: the seismic page of the actions has been shown.
void IconaPannelloCompilato(TPannelliOvrum& p, TOvrum& r, TStatoAlbero& a, bool flagAzSism, bool& flagSLD);

// The chapter menu: 48 items (numbered from 1), each under its parent item
// (0 at the top level), and the panel each one shows ("" for a group).
struct TVoceMenuCapitolo {
    std::string titolo;
    int padre;
    std::string pannello;
};
const std::array<TVoceMenuCapitolo, NumNodiCapitoli + 1>& VociMenuCapitoli(); // entry 0 unused

// Where the chapter panels stand: their left edge and whether they are
// shown; the panel shown and the one to show next.
struct TDisposizionePannelli {
    struct TPosizione {
        int left = 0;
        bool visibile = false;
        bool operator==(const TPosizione&) const = default;
    };
    std::map<std::string, TPosizione> pos;
    std::string PanID, PanCorr;
    int LeftA = 0;
    bool timer = false; // the slide is running
};
// The shown position and the waiting position of a screen density (96 and
// 120 dots per inch; 0 for the others, where the panels are not moved).
int LeftAPerDensita(int dpi);
int AttesaPerDensita(int dpi);
TDisposizionePannelli DisposizioneIniziale(int dpi);
// Lays the panels out for the sliding (`scomparsa`) or the switching mode.
void DisponiPannelli(TDisposizionePannelli& d, bool scomparsa, int dpi);
// The panel standing at LeftA (the last in `OrdinePannelli`); unchanged when none.
void TrovaPannelloCorrente(TDisposizionePannelli& d);
// Moves the first panel `passo` right and the second `passo` left.
void SpostaPannelli(TDisposizionePannelli& d, const std::string& a, const std::string& b, int passo);
// One tick of the slide: true while panels move (the window is disabled),
// false when the slide has ended (the timer is switched off).
bool PassoScorrimento(TDisposizionePannelli& d);
// A chapter selected in the tree: the panel to show next, the slide
// started (sliding mode) or the panels switched.
void SelezionaCapitolo(TDisposizionePannelli& d, int nodo, bool scomparsa);
// A chapter command (the "Visualizza" menu, `pannello` "" for a group
// entry): the current panel found, the next chosen, the slide started
// when they differ.
void ComandoCapitolo(TDisposizionePannelli& d, const std::string& pannello);

} // namespace ovrum
