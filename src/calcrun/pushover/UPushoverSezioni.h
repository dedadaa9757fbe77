#pragma once
// Fibre sections of the members of the pushover model.
//
// A member end's section is first described as a list of shapes
// (`FormeSezione`): quadrilaterals and rings, each of concrete (confined core
// or cover), steel or a strengthening material, each belonging to one or both
// member ends. The concrete outlines (rectangle, circle, T, inverted T,
// double T, cross), the concrete jackets and FRP layers of strengthened
// members and the steel profiles (single and built up) are cut here. The
// assembly then divides every shape into fibres of the preferred size and
// hands them, with the bars of the end, to the engine as one fibre section.
//
// Coordinates are section-local, in cm: x along the width (the member's
// local y axis), y along the depth (local z), origin at the centre of the
// outline's bounding box (a steel profile: its centroid). Engine code.
#include <array>
#include <cstdint>
#include <vector>

#include "calcrun/pushover/UPushoverFormule.h"

namespace corlin {
class TFeCalcolo_Nl;
}
namespace vantor2 {
struct TSezione;
}
namespace nubrel {
struct TFerriAsta;
}

namespace calcrun {

struct TProfiloPushover;
struct TSezioneCAPushover;

enum TTipoForma : uint8_t { TTipoForma_Quad = 0, TTipoForma_Cerchio = 1, TTipoForma_Tondino = 2 };
enum TEstrApp : uint8_t { TEstrApp_Nessuno = 0, TEstrApp_Iniziale = 1, TEstrApp_Finale = 2, TEstrApp_Entrambi = 3 };
// Material kinds of a shape.
enum : uint8_t { MaterCalcestruzzo = 0, MaterAcciaio = 2, MaterRinforzo = 5 };

struct TPuntoS {
    double x = 0, y = 0;
};

// One shape. A quadrilateral keeps its corners in the order (left, top),
// (left, bottom), (right, bottom), (right, top); a circle its centre in
// point 0, its inner radius in x of point 1 and its outer radius in x of
// point 2. MatPri: the end's primary material of the kind (confined core,
// the member's steel, the primary strengthening) rather than the secondary
// one (cover, secondary strengthening). Idmat ≥ 0 overrides both.
struct TMatForma {
    TTipoForma Tipo = TTipoForma_Quad;
    uint8_t Mater = MaterCalcestruzzo;
    std::array<TPuntoS, 4> Vert{};
    bool MatPri = true;
    TEstrApp EstrApp = TEstrApp_Entrambi;
    int Idmat = -1;
};
using TFormeSezione = std::vector<TMatForma>;

// Appends the rectangle of extents eL, eR, eT, eB from (xc, yc): its core,
// then a cover strip on every side with a cover > 0 (left, right, top,
// bottom; the top and bottom strips take the corners). A rectangle with no
// area adds nothing.
void AggiungiFormaQuad(TFormeSezione& forme, uint8_t mater, int idmat, TEstrApp estr, double xc, double yc,
                       double eL, double eR, double eT, double eB, double cL, double cR, double cT, double cB,
                       bool matPri);
// Appends the ring from Ri to R − c centred at (xc, yc) and, when c > 0, the
// cover ring from R − c to R.
void AggiungiFormaCerchio(TFormeSezione& forme, uint8_t mater, int idmat, TEstrApp estr, double xc, double yc,
                          double Ri, double R, double c, bool matPri);

// The core and cover patches of a concrete outline with cover c; a letter
// without a rule adds nothing. A cover that does not fit inside the thinnest
// part of the outline is left out (the whole outline is then core).
void FormeSezioneCalcestruzzo(TFormeSezione& forme, const TFormaSezioneNL& f, double c);

// Concrete jacket of a rectangular B1 × H1 section, by the strengthening
// type's kind (15 column enlargement, 16 beam bottom strengthening, 17 beam
// enlargement, 18 beam strengthening, 19 flat-beam rib) and its four
// dimensions; every patch takes the jacket's concrete tag.
void FormeCamicia(TFormeSezione& forme, int tipo, const std::array<double, 4>& d, double B1, double H1,
                  int matCamicia);

// FRP strips of a rectangular B1 × H1 column wrapping its four corners as
// angles of legs a and thickness t, in the ends `estr`.
void FormeAngoliFrp(TFormeSezione& forme, TEstrApp estr, double B1, double H1, double a, double t);
// The longitudinal FRP strips of a beam of depth H1: one group of width w and
// thickness t at the top (primary material) or at the bottom (secondary) of
// one end.
void FormaStrisciaFrp(TFormeSezione& forme, TEstrApp estr, bool sopra, double H1, double w, double t);

// The steel shapes of a profile, single (kinds 1-21, 23-25) or built up
// (coupling kinds 1-14); nothing for the other kinds.
void FormeProfilo(TFormeSezione& forme, const TProfiloPushover& p);

// Section properties of a shape list of one material: area, centroid,
// second moments about the centroidal axes parallel to x and y, elastic and
// plastic moduli about them, shear areas along x and y and the torsion
// constant (thin parts as open plates, a ring as a closed tube).
struct TProprietaForme {
    double A = 0, xG = 0, yG = 0;
    double Ix = 0, Iy = 0;   // about the axis parallel to x (bending in the depth), to y
    double Wx = 0, Wy = 0;   // elastic moduli
    double Zx = 0, Zy = 0;   // plastic moduli
    double Avx = 0, Avy = 0; // shear areas along x (the width) and y (the depth)
    double J = 0;
};
TProprietaForme ProprietaForme(const TFormeSezione& forme);
// Torsion constant of a closed thin-walled rectangular box (Bredt,
// J = 4 Am² / ∮ ds/t): centreline width b and depth h, side walls tw and
// top and bottom walls tf thick (cm). 0 for a box without walls.
double CostanteTorsioneScatolare(double b, double h, double tw, double tf);
// Properties of a steel profile from its shapes; rectangular hollow
// sections (single or two side by side) take the closed-box torsion
// constant. The plastic moduli under an axial force that takes the area aN
// at the yield stress (0: pure bending).
TProprietaForme ProprietaProfilo(const TProfiloPushover& p, double aN = 0);
// Elastic moduli Wx, Wy and plastic moduli Zx, Zy (cm³) of a profile about
// the axes parallel to its width (x) and to its depth (y); the plastic ones
// reduced for the axial force N (daN) at the yield strength fy (daN/cm²).
// Fillets are not part of the outline.
void Calcola_W_Z_API(const TProfiloPushover& p, double fy, double N, double& Wx, double& Wy, double& Zx, double& Zy);

// The outline of a section type of the model (rectangle, T, L, double T,
// circle) as shape letter and dimensions; letter 0 for a type that has none.
TFormaSezioneNL FormaDaTipologia(const vantor2::TSezione& t);
// The outline of a member's concrete section: its own shape, or the B × H
// rectangle.
TFormaSezioneNL FormaSezione(const TSezioneCAPushover& s);
// Depth of an outline (cm).
double AltezzaForma(const TFormaSezioneNL& f);

// A bar of the section being built: position (cm), diameter (cm), engine
// material tag.
struct TFerroSez {
    TPuntoS pos;
    double diam = 0;
    int Idmat = 0;
};

// The bars of a member end's section (the initial end's or the final
// end's), with the engine tag of their steel.
std::vector<TFerroSez> PreparaFerriSezione(const TSezioneCAPushover& s, int tagAcciaio, bool iniziale = true);

// The bars of the two ends from a member's rebar record: its first bar
// section for end I, its last one (the record's count of sections, or the
// last that holds bars when the count is not set) for end J; positions
// moved by (−xc, −yc) into the section's frame. A member with one bar
// section has the same bars at both ends (BarreJ empty).
void BarreEstremiDaFerri(const nubrel::TFerriAsta& ferri, double xc, double yc, TSezioneCAPushover& sez);

// Number of fibres along a side of length `lato`: the nearest integer to
// lato / size (halves to even), at least 1; sides of 100 cm and more use the
// size for long sides.
int NumeroSuddivisioni(double lato, double dimFibra, double dimFibraLunghi);

// One primitive of the engine's fibre section: a quadrilateral patch, a
// ring patch or a single bar, in engine axes (y = section x, z = section y).
struct TPatchFibre {
    TTipoForma Tipo = TTipoForma_Quad;
    int Mat = 0;
    int n1 = 1, n2 = 1;          // quad: along corners 0-1 and 0-3; ring: around, through
    std::array<double, 8> P{};   // quad: the four corners (y, z); ring: yc, zc, rin, rout; bar: y, z, area
};
// The engine tags of a concrete member's materials: core and cover of each
// end, a concrete jacket, the FRP strips of the two ends (0: none).
struct TMaterialiAstaNL {
    int MatNucleoI = 0, MatCopriferroI = 0, MatNucleoJ = 0, MatCopriferroJ = 0;
    int MatCamicia = 0, MatFrp1 = 0, MatFrp2 = 0, MatFrp3 = 0, MatFrp4 = 0;
    bool AstaAFibre = false;
    int IndiceConsolidamento = -1;
};
struct TMaterialiEstremo {
    int Principale = 0, Secondario = 0, RinforzoPrincipale = 0, RinforzoSecondario = 0;
};
// The primitives of the fibre section of one end: the shapes of that end
// (or of both) with their materials, then one fibre per bar, the bars turned
// by `angolo` degrees about the origin.
std::vector<TPatchFibre> PatchSezioneFibre(const TFormeSezione& forme, const std::vector<TFerroSez>& ferri,
                                           TEstrApp estremo, const TMaterialiEstremo& mat, double dimFibra,
                                           double dimFibraLunghi, double angolo = 0);
// Sends a fibre section to the engine under `tag`, while `esito` holds; the
// result becomes `esito`.
bool InviaSezioneFibre(corlin::TFeCalcolo_Nl& fe, int tag, const std::vector<TPatchFibre>& patch, bool& esito);

} // namespace calcrun
