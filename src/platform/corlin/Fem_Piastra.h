#pragma once
// Internal: the flat shell element of plate groups (walls, rafts, plate
// panels, vaults). Included only by the solver's own units.
//
// Formulation (per element, in its own plane):
// - membrane: quadrilateral with Taylor's incompatible modes (QM6, the
//   internal modes condensed, Jacobian of the centre so that the patch test
//   holds), triangle with constant strain;
// - drilling rotation: Hughes-Brezzi penalty tying the normal rotation to
//   the in-plane rotation of the membrane field, at the centre with the
//   membrane shear stiffness, with a light full-integration term against the
//   spurious drilling modes;
// - bending and transverse shear: Reissner-Mindlin plate with the assumed
//   covariant shear strains of MITC4 (Bathe-Dvorkin) on quadrilaterals and
//   MITC3 (Lee-Bathe) on triangles, free of shear locking for thin plates;
// - section: isotropic, or layered orthotropic with its full [A B; B D]
//   matrix and a 5/6 shear factor;
// - Winkler soil: consistent matrix of the soil moduli per unit area.
//
// Sign conventions of the results (per unit width, element axes): N in
// tension positive (daN/cm); Mx, My, Mxy (daN*cm/cm) positive with tension
// on the +z face; Qx, Qy (daN/cm) the shear forces on faces of normal x, y.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Dense>

#include "platform/corlin/Sef_variabili.h"

namespace corlin::fem {

using Mat66 = Eigen::Matrix<double, 6, 6>;

// Generalised section: [Nx Ny Nxy Mx My Mxy] = C [ex ey gxy kx ky kxy];
// [Qx Qy] = S [gxz gyz].
struct SezionePiastra {
    Mat66 C = Mat66::Zero();
    Eigen::Matrix2d S = Eigen::Matrix2d::Zero();
    double Spessore = 0;
};

// Element frame: rows of R are the local axes in global components; the
// vertices are taken in the internal order (counter-clockwise about +z).
struct GeometriaPiastra {
    int Gruppo = 0, Elemento = 0;
    int n = 4;
    std::array<int, 4> Nodi{};   // solver nodes, internal order
    std::array<int, 4> Vertice{}; // element vertex (0-based) of each internal position
    Eigen::Matrix3d R = Eigen::Matrix3d::Identity();
    Eigen::Vector3d O = Eigen::Vector3d::Zero();
    Eigen::Matrix<double, 4, 2> xy = Eigen::Matrix<double, 4, 2>::Zero();
    // Height of each vertex over the mean plane (a warped quadrilateral: the
    // flat element is tied to its nodes by rigid offsets).
    std::array<double, 4> z{};
    double Area = 0;
};
// Warp of a quadrilateral: the largest angle (degrees) between the two
// triangles of either diagonal; 0 for a plane element.
double Svergolamento(const GeometriaPiastra& g);
// Warp beyond which the element's results lose accuracy.
inline constexpr double SvergolamentoLimite = 10.0;
// Italian warning on the quadrilaterals warped beyond the limit; empty none.
std::string AvvisoSvergolamento(const TSefInput& in);

// Values at a point: Nx Ny Nxy Mx My Mxy Qx Qy.
using SforziPunto = std::array<double, 8>;
// The element's vertices (element order; a triangle leaves the fourth zero)
// then its centre.
using SforziElemento = std::array<SforziPunto, 5>;

// (group, element) of every plate element, in input order.
struct RifElemento {
    int Gruppo = 0, Elemento = 0;
};
std::vector<RifElemento> ElenchiPiastre(const TSefInput& in);

SezionePiastra SezioneGruppo(const TSefInput& in, int gruppo);
// The section with a cracked-stiffness set: the membrane block [A] times
// factor 0, the bending block [D] times factor 1, the transverse shear
// times factor 3 and the coupling [B] times the root of the first two
// (the section stays positive definite). Factors not positive: ErroreSistema.
SezionePiastra SezioneFessurata(const SezionePiastra& s, const TSefTipParamRigFes& f);
// Cracked-stiffness set of a plate group in one condition and check kind
// (0 none), checked against the input's sets.
int InsiemeFessuratoGruppo(const TSefInput& in, int gruppo, int condizione, TTipoVerifica tipo);
// Section of a group in one condition and check kind, cracked when its set says so.
SezionePiastra SezioneGruppoCaso(const TSefInput& in, int gruppo, int condizione, TTipoVerifica tipo);
GeometriaPiastra GeometriaElemento(const TSefInput& in, int gruppo, int elemento);

// Global stiffness (6 n x 6 n, node freedoms ux uy uz rx ry rz in internal
// order) with the soil of the group when it has one.
Eigen::MatrixXd RigidezzaElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g, const SezionePiastra& s);
// Soil moduli of the group in the element's axes (per unit area; zero
// without soil). Bad soil data: ErroreSistema.
Eigen::Matrix3d SuoloElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g);
// The same stiffness from all that it depends on: the element's corners in
// its own plane (n, xy, z, Area), its axes R, the section's C and S and the
// soil in its axes. Elements equal in these have the same matrix to the bit.
Eigen::MatrixXd RigidezzaElemento(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::Matrix3d& kSuolo);
// Global nodal loads (6 n, internal order) of the element's surface loads in
// one condition: the group's own and the element's.
Eigen::VectorXd CaricoElemento(const TSefInput& in, int gruppo, int elemento, const GeometriaPiastra& g, int condizione);
// Nodal masses of the element (6 n, internal order; lumped by area share).
Eigen::VectorXd MasseElemento(const TSefInput& in, int gruppo, const GeometriaPiastra& g);
// Forces and moments from the global displacements of its nodes (internal
// order), each vertex as the element alone gives it.
SforziElemento SforziDaSpostamenti(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug);

// Forces at the element's centre (its axes): the point where the bending
// and shear of the element are most accurate.
SforziPunto SforziCentro(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug);

// Values at the nodes of a group recovered from the element centres: at a
// node inside the group a linear field fitted by least squares to the
// centres of the elements around it; at a node on the group's border the
// field of the elements around it and of their neighbours, so that the
// border value is extrapolated from inside rather than flattened to the
// nearest centre. Only elements whose planes are within a few degrees of
// each other are fitted together (a fold keeps its two sides apart); their
// values are turned into the axes of the element that asks.
struct PesoRecupero {
    int Elemento = 0; // element of the group (1-based)
    double Peso = 0;
    double Cos = 1, Sin = 0; // its x axis in the asking element's axes
};
class RecuperoNodale {
public:
    RecuperoNodale(const TSefInput& in, int gruppo);
    ~RecuperoNodale();
    RecuperoNodale(const RecuperoNodale&) = delete;
    RecuperoNodale& operator=(const RecuperoNodale&) = delete;
    // Weights of the centre values that give vertex `vertice` (element
    // order, 0-based) of `elemento` in the axes of that element.
    std::vector<PesoRecupero> Pesi(int elemento, int vertice);
    const GeometriaPiastra& Geometria(int elemento);
    // Whether a concentrated action enters the plate at the node: a nodal
    // moment, a nodal force that stands out from its neighbours' (not a
    // share of a pressure spread over them), a spring, a member, or (inside
    // the group) a support that its neighbours do not share. There the
    // moment is read from each side.
    bool Concentrato(int nodo, bool bordo);
private:
    double AreaNodo(int nodo);
    bool Diffuso(int nodo, std::size_t condizione);
    struct Dati;
    std::unique_ptr<Dati> d_;
};
// A point's values from axes turned by (c, s) = (cos, sin) of the angle of
// their x axis: tensors N, M and the shear vector Q.
SforziPunto RuotaSforzi(const SforziPunto& v, double c, double s);
// Every element of a group (entry e, 1-based; entry 0 empty): vertices
// recovered at the nodes, centre as the element gives it. `solo` > 0 fills
// that element alone. `spostamenti` gives the global displacements of an
// element's nodes (internal order).
std::vector<SforziElemento> SforziGruppo(const TSefInput& in, int gruppo, const SezionePiastra& s,
                                         const std::function<Eigen::VectorXd(const GeometriaPiastra&)>& spostamenti,
                                         int solo = 0);

// Forces at points given in the element's axes (x, y about its centre O).
std::vector<SforziPunto> SforziInPunti(const GeometriaPiastra& g, const SezionePiastra& s, const Eigen::VectorXd& ug,
                                       const std::vector<Eigen::Vector2d>& punti);

// Edge loads of a group in one condition as nodal forces and moments:
// f(node, six components).
void CarichiLatiGruppo(const TSefInput& in, int gruppo, int condizione,
                       const std::function<void(int, const Eigen::Matrix<double, 6, 1>&)>& f);
// Masses of the edge loads of a group, lumped at the nodes: f(node, mass).
void MasseLatiGruppo(const TSefInput& in, int gruppo, const std::function<void(int, double)>& f);

// Every plate element with its global stiffness; `firma` as Sistema::Firma
// gives it (the plate groups' sets after the members'), empty for none.
void PerOgniPiastra(const TSefInput& in, const std::function<void(const GeometriaPiastra&, const Eigen::MatrixXd&)>& f,
                    const std::vector<int32_t>& firma = {});
// Section of every plate group (entry 0 empty) with the sets of `firma`.
std::vector<SezionePiastra> SezioniPiastre(const TSefInput& in, const std::vector<int32_t>& firma);
// Nodal loads of every plate group (surface and edge loads) in one
// condition: f(node, component 0..5, value).
void CarichiPiastre(const TSefInput& in, int condizione, const std::function<void(int, int, double)>& f);
// Nodal masses of every plate group (surface and edge masses): f(node,
// component 0..5, mass), components 0-2 translational, 3-5 rotational.
void MassePiastre(const TSefInput& in, const std::function<void(int, int, double)>& f);

// Checks nodes, kinds and section of every plate group (throws ErroreSistema).
void ControllaPiastre(const TSefInput& in);

} // namespace corlin::fem
