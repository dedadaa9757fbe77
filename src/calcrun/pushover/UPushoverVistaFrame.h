#pragma once
// The non-linear view of the 3D view frame (the calculation window while a
// pushover runs, and its stored analyses after the run): the pushover's
// deformed shape of the step, amplified ten times, over the undeformed
// model in grey, with a sphere at each member end that left the elastic
// stage (a fifth of the member in from the end, in the colour of its stage)
// when that stage is shown, the control node (or every node of a control
// point made of several nodes) marked, the member picked in yellow inside a
// cylinder, and the stages met, for the frame's stage legend.
//
// Every line and face carries the pick identifier of what it draws: a
// member's lines its solver number g, its cylinder and the sphere at its
// end I 500000 + g, the sphere at its end J 400000 + g (the frame reads
// them as a member, and as a hinge of that member at one end).
#include <array>
#include <cstdint>
#include <vector>

#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/Nl_tabelle.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace calcrun {

// The frame's amplification of the displacements.
inline constexpr double AmplificazioneFrameNL = 10.0;
// Radius of a hinge sphere, of the control node's marker and of the
// picked member's cylinder, cm; a picked sphere is twice as large. A
// sphere is the 3D panel's: a dot of corlin::PuntoSfera pixels.
inline constexpr double RaggioCerniereFrameNL = 12.0;
inline constexpr double RaggioCernieraSceltaFrameNL = 24.0;
// Facets of the cylinder.
inline constexpr int FacetteCerniereFrameNL = 10;
// The control node's colour and the picked member's (yellow).
inline constexpr uint32_t ColoreNodoControlloFrameNL = 0xFFFFFF00u;
inline constexpr uint32_t ColoreAstaSceltaFrameNL = 0xFFFFFF00u;
// The picked member's cylinder (a little see-through; the spheres of its
// ends are drawn over it).
inline constexpr uint32_t ColoreCilindroFrameNL = 0xC0FFFF00u;
// The undeformed model (grey) and a deformed member in no failed stage:
// the panel's ground is white, so the dark line of the pushover's plot.
inline constexpr uint32_t ColoreIndeformataFrameNL = 0xFF808080u;
inline constexpr uint32_t ColoreDeformataFrameNL = 0xFF1F3A93u;
// Pick identifier bases of the hinges at end I (and of the picked
// member's cylinder) and at end J.
inline constexpr int32_t BaseIdCernieraIFrameNL = 500000;
inline constexpr int32_t BaseIdCernieraJFrameNL = 400000;

// What the view shows of the step besides the shape.
struct TOpzioniFrameNL {
    // The display switch of each stage 0..11: a hinge is drawn when the
    // switch of its stage is on; an infill strut is drawn only with the
    // infills shown or one of the two strut failures (9, 10) switched on.
    std::array<bool, corlin::NumStadiNl> StadiVisibili = {true, true, true, true, true, true,
                                                         true, true, true, true, true, true};
    bool Tamponamenti = false;
    // The member picked (0 none) and, when one of its ends is picked too,
    // which (1 end I, 2 end J).
    int AstaSelezionata = 0;
    bool EstremoSelezionato = false;
    int Estremo = 1;
    // The identifier the panel reports picked last (a sphere with it is
    // drawn large, a member with it is the one selected).
    int32_t IdSelezionato = 0;
    // Three lines through each sphere's centre along x, y and z, as long as
    // its diameter: a sphere reads as a point of the member from afar.
    bool Croce = false;
};

// The step grid's stage switches (codes 0..10, as the grid keeps them) as
// the view's: stage 11, the gravity crisis, is always shown.
std::array<bool, corlin::NumStadiNl> StadiVisibiliDaFiltroFrameNL(const std::array<uint8_t, 11>& filtro);

// A sphere drawn by the scene: its centre, radius, colour and stage, the
// member and the end (0 end I, 1 end J), its pick identifier.
struct TCernieraFrameNL {
    corlin::TPunto3 Centro{};
    double Raggio = RaggioCerniereFrameNL;
    uint32_t Colore = 0;
    uint8_t Stadio = 0;
    int Asta = 0, Estremo = 0;
    int32_t Id = 0;
    bool Selezionata = false;
};

struct TScenaFrameNL {
    corlin::TScenaPlot Scena;
    // Parallel to the scene's segments and faces: the pick identifier of
    // each (0: not picked, as the undeformed copy).
    std::vector<int32_t> IdSegmenti, IdPoligoni;
    // Stages 0..11 met in the step (stage 0 never listed by the legend).
    std::array<bool, corlin::NumStadiNl> StadiPresenti{};
    std::vector<TCernieraFrameNL> Cerniere;
    bool NodoControllo = false;
    corlin::TPunto3 PosizioneControllo{};
    // With a control point made of several nodes: where each is drawn.
    std::vector<corlin::TPunto3> NodiMonitorati;
};

// The scene of the step in `d` at the frame's amplification. An infill
// strut's failure (the element's third stage byte: 1 crushing, 2 tension)
// colours its deformed line and marks stage 9 or 10. Without a
// displacement set the members stay where they are, with no undeformed
// copy, no hinge and no control node.
TScenaFrameNL ScenaFrameNonLineare(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                   const TOpzioniFrameNL& o = {});

// The sphere under pixel (x, y) of a w x h picture of the scene seen by
// `cam` (the scene's box `min`, `max`): its identifier, the nearest to the
// viewer; 0 for none. A sphere sits on its member's line: it is looked for
// before the lines, or a click on it would name the member.
int32_t CernieraSottoPuntoFrameNL(const std::vector<TCernieraFrameNL>& cerniere, const corlin::TCameraPlot& cam,
                                  const corlin::TPunto3& min, const corlin::TPunto3& max, int w, int h, double x,
                                  double y);

// What a pick of the view means to the pushover's results, from the
// identifier the panel reports: the kind and number the frame decodes it
// into (kinds 0 to 2 a member, 3 and 5 a hinge of a member), and, when it
// is a sphere of the scene, the end that sphere stands at (1 end I, 2 end
// J; 0 when the pick names no end, as a click on a member's line or on
// the picked member's cylinder).
struct TSceltaFrameNL {
    int Tipo = -1;        // -1: nothing picked
    int Asta = 0;
    int Estremo = 0;
};
TSceltaFrameNL SceltaDaIdFrameNL(const std::vector<TCernieraFrameNL>& cerniere, int32_t id);

// The model's geometry that the view draws (nodes, rigid bodies, members'
// ends and roles), without sections and loads: kept by the window to draw
// the stored analyses after the run.
TModelloPushover GeometriaFrameNL(const TModelloPushover& m);

} // namespace calcrun
