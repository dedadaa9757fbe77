#pragma once
// The seismic concrete walls of the DORAR.CA filing, design forces and
// resistances ("F4_CLS_PAR_VER"): one row per concrete wall of the newer
// procedure that resists the earthquake, from the first element of its
// ultimate results (its base section): the largest axial force and
// in-plane moment of the base envelope, the section's design shear and its
// resisting shear and moment. The rows do not depend on the frames' common
// grid line; a wall of a chosen frame names itself as the reference and
// takes the frame's direction, any other its plan direction.
//
// The shear resistance written is the one the check judged the wall by
// (the least of the stirrups' and the struts'), not the struts' alone.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace dorarca {

struct TFiliTelai;

// 1 along frame 1's direction (plan angle within 22.5 degrees of 0 or 180,
// bounds included), 2 along the other (within 22.5 degrees of 90 or 270),
// 0 otherwise; `telaio` 1 or 2 for a wall of a chosen frame, which takes
// that frame's number whatever its angle.
int DirezioneParete(double xi, double yi, double xf, double yf, int telaio);

// One row (daN, daN*cm).
struct TParetePerVerifica {
    int Id = 0;       // record index + 1
    int Telaio = 0;   // 1 or 2: the wall lies on that chosen frame
    double Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    double NSdMax = 0, MSdMax = 0; // compression positive
    double VSd = 0, VRd = 0, MRd = 0;
};
std::vector<std::string> TabellaVerifichePareti(const std::vector<TParetePerVerifica>& pareti);

// The walls of the working file's ".Pareti" (none without it), frames by
// their grid lines: a wall whose two lines are both on a frame's.
std::vector<TParetePerVerifica> LeggiParetiPerVerifica(const TFiliTelai& telai);

void ScriviTabellaVerifichePareti(const TFiliTelai& telai, const std::filesystem::path& cartella,
                                  std::vector<std::string>& log);

} // namespace dorarca

// The seismic concrete walls' geometry and bars ("F4_CLS_PAR_DSN"): one row
// per wall of the same walls, from its design (the base element's bars) and
// from the horizontal section its sheet draws: the two edge zones are where
// the section's closed edge stirrups stand, the bars inside each are its
// edge bars, the others the web's.
namespace dorarca {

// A bar of the horizontal section: its abscissa along the wall (cm) and
// diameter (mm).
struct TBarraSezioneParete {
    double X = 0;
    int Fi = 0;
};
// The section as the sheet draws it (cm).
struct TSezioneParete {
    std::vector<vantor::TVetPointS> Contorno;     // concrete outline polygons
    std::vector<TBarraSezioneParete> Barre;       // vertical bars of both faces
    std::vector<vantor::TVetPointS> StaffeBordi;  // closed edge stirrups, by their centre line
};

// One row (cm, cm², mm; the model's material numbers).
struct TParetePerProgetto {
    int Id = 0;      // record index + 1
    int NP = 0;      // storeys the wall spans
    double H = 0, L = 0, S = 0, HC = 0, H1 = 0, Cop = 0;
    int MatCls = 0, MatBar = 0;
    // From the section (ZoneBordoParete).
    double LC = 0;                   // the longer edge zone, from the wall's end
    double AslW = 0, AslB1 = 0, AslB2 = 0;
    bool Zona1 = false, Zona2 = false; // the zone has stirrups and bars
    // The design of the base element.
    int FiOr = 0, FiV = 0, FiVCentro = 0; // horizontal, vertical at the ends, inner (0: uniform grid)
    double PassoOr = 0, PassoV = 0, PassoVCentro = 0; // cm
    int NumBarreFascio = 0, FiBarreFascio = 0;
    double AngFascio = 0;
    int NumLegature = 0;          // ties per m²
    int FiBordo = 0;              // edge stirrups, mm
    double PassoBordo = 0;        // cm
};

// The edge zones and bar areas of `r` from its section: an edge stirrup
// whose middle lies before the section's middle bounds the first zone, one
// after it the second (the range of its points). A bar inside a zone's
// range (bounds included) is an edge bar of it, any other a web bar; a
// zone holding no bar is none. The zone length is the longer zone's
// distance from its end of the section to its stirrup's far side (the
// centre line plus half the stirrup's diameter).
void ZoneBordoParete(const TSezioneParete& sezione, TParetePerProgetto& r);

// The table's lines: the header and a row per wall, each value followed by
// ";". A zone without stirrups or bars writes its bars and stirrups 0.01;
// a uniform vertical grid writes its one diameter and spacing for the web.
std::vector<std::string> TabellaProgettoPareti(const std::vector<TParetePerProgetto>& pareti);

// The walls of the working file's ".Pareti" (none without it): each seismic
// concrete wall of the newer procedure with its design, its section laid
// out as its sheet lays it. A wall its sheet cannot lay out (one designed
// by piers and lintels, one too thin for its bars) gives no row and is
// named in `omessi` with the reason.
std::vector<TParetePerProgetto> LeggiParetiPerProgetto(const nubrel::TInputMovra& modello,
                                                       std::vector<std::string>& omessi);

void ScriviTabellaProgettoPareti(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                                 std::vector<std::string>& log, std::vector<std::string>& omessi);

} // namespace dorarca
