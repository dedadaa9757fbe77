#pragma once
// Internal: the 3D frame element (Timoshenko beam with end connections and
// rigid end zones) and its loads. Included only by the solver's own units.
#include <Eigen/Dense>

#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin::fem {

using Mat12 = Eigen::Matrix<double, 12, 12>;
using Vec12 = Eigen::Matrix<double, 12, 1>;
using Mat6 = Eigen::Matrix<double, 6, 6>;

struct Geometria {
    Eigen::Vector3d Xi, Xj;
    Eigen::Matrix3d R; // rows: local axes x, y, z in global components
    double L = 0, A = 0, B = 0, Lf = 0; // length, rigid zones, flexible length
};

struct Rigidezze {
    double EA = 0, EIxz = 0, EIxy = 0, GJ = 0, PhiXZ = 0, PhiXY = 0;
    // The cracked-stiffness factors the products were taken with: the end
    // springs of the member crack with it.
    std::array<double, 4> Fattori{1, 1, 1, 1};
};

// Element matrices for one set of stiffness factors.
struct MatriciElemento {
    Mat12 Kb;          // local beam stiffness of the flexible segment
    Mat12 Kc;          // condensed local stiffness at the flexible ends, node side
    Mat12 G;           // local flexible-end freedoms from global node freedoms
    Mat12 Kg;          // global stiffness at the nodes
    // Condensation data: beam-end freedoms that are not rigidly connected.
    int Ne = 0;
    std::array<int, 12> IdxE{}; // -1 rigid connection, else index among the internal freedoms
    Eigen::MatrixXd KeeInv;     // (Ne x Ne)
    Eigen::MatrixXd Ken;        // (Ne x 12)
    Eigen::MatrixXd Kne;        // (12 x Ne)
};

// Local linear loads over the whole member length (per unit length):
// qa/qb forces at the start and end (local x y z), ma/mb distributed torque.
// N0: the tension a tie is pretensioned to (daN): the force it would keep
// between ends that do not move; the structure's give takes part of it.
struct CaricoLocale {
    Eigen::Vector3d Qa = Eigen::Vector3d::Zero(), Qb = Eigen::Vector3d::Zero();
    double Ma = 0, Mb = 0;
    double N0 = 0;
    bool Nullo() const { return Qa.isZero(0) && Qb.isZero(0) && Ma == 0 && Mb == 0 && N0 == 0; }
};

// Transverse displacement fields of a shear-deformable beam for unit end
// values w1, phi1, w2, phi2 (phi the section rotation, phi = 12EI/(GAs L^2)).
std::array<double, 4> FormeW(double xi, double L, double phi);
// Section rotation fields of the same beam for the same unit end values.
std::array<double, 4> FormeTheta(double xi, double L, double phi);

Geometria GeometriaAsta(const TSefInput& in, const TSefAsta& a);
Rigidezze RigidezzeAsta(const TSefInput& in, const TSefAsta& a, const Geometria& g, const TSefTipParamRigFes& f);
// Elastic soil under a member, in the member's local axes: force per unit
// length for unit translations (upper-left 3x3) and moment per unit length
// for unit section rotations (lower-right 3x3). Zero for a member not on soil.
Mat6 TerrenoLocale(const TSefInput& in, const TSefAsta& a, const Geometria& g);
// Local stiffness of the soil along the flexible segment on the twelve
// beam-end freedoms, consistent with the element's displacement fields.
Mat12 MatriceWinkler(const Geometria& g, const Rigidezze& r, const Mat6& kt);
// Local soil force (3) and moment (3) per unit length at abscissa x of the
// flexible segment (0..Lf) from the beam-end displacements.
Eigen::Matrix<double, 6, 1> AzioneTerreno(const Geometria& g, const Rigidezze& r, const Mat6& kt, const Vec12& ub,
                                          double x);
// Local stiffness, on the six freedoms of one node, of a rigid end zone of
// length `a` resting on the soil: the zone moves rigidly with its node, so a
// point at distance x from the node moves by u + theta x ex. `verso` is +1
// for the zone that starts at node I and runs along the axis, -1 for the
// zone that ends at node J.
Mat6 MatriceWinklerZonaRigida(double a, double verso, const Mat6& kt);
// The same soil as a global 12x12 matrix at the member's two nodes (zero
// without rigid zones).
Mat12 WinklerZoneRigide(const Geometria& g, const Mat6& kt);
// Soil force (3) and moment (3) per unit length at abscissa x (0..L) of a
// rigid end zone, from the local node displacements (node I then node J).
Eigen::Matrix<double, 6, 1> AzioneTerrenoZonaRigida(const Geometria& g, const Mat6& kt, const Vec12& un, double x);

// Isolators (code 3) and sliders (code 4): a two-node elastic link. Its
// local axial stiffness (third isolator value, or E A / L of the section
// when that is 0), the two shear stiffnesses along the local y and z axes
// (first and second isolator values) acting at mid-height between rigid
// arms, and a torsional stiffness G J / L when the section gives one.
bool ECollegamento(const TSefAsta& a);
struct RigidezzeCollegamento {
    double Kx = 0, Ky = 0, Kz = 0, Kt = 0;
};
RigidezzeCollegamento RigidezzeLink(const TSefInput& in, const TSefAsta& a, const Geometria& g);
MatriciElemento MatriciCollegamento(const Geometria& g, const RigidezzeCollegamento& k);

// Diagram of a member on soil without span loads, from the local force at
// its start node and its local beam-end displacements (in Fem_Calcolo.cpp).
// `un` the local displacements of the two nodes, which the rigid end zones
// follow.
std::array<std::array<double, 9>, 20> DiagrammaScaricoTerreno(const Geometria& g, const Rigidezze& r, const Mat6& kt,
                                                              const Vec12& ub, const Vec12& un,
                                                              const Eigen::Matrix<double, 6, 1>& F, int n);
// kw: soil stiffness on the flexible segment (null for none); it joins the
// beam's own stiffness before the end connections are condensed.
MatriciElemento MatriciAsta(const TSefAsta& a, const Geometria& g, const Rigidezze& r, const Mat12* kw = nullptr);
CaricoLocale CaricoAsta(const TSefAsta& a, const Geometria& g, int condizione);
// The same loads times `fattore` (the pretension is not a load: kept).
CaricoLocale CaricoAsta(const TSefAsta& a, const Geometria& g, int condizione, double fattore);
// The pretension of a member in a condition: `corlin::PretensioneAsta`
// (Sef_calcolo_00.h), which the pushover's initial state reads too.
// Equivalent nodal loads in global axes at the two nodes (12 values) and the
// beam-end loads of the flexible segment (local, before condensation).
void CarichiEquivalenti(const MatriciElemento& m, const Geometria& g, const Rigidezze& r, const CaricoLocale& q,
                        Vec12& pGlob, Vec12& pBeam);
// Local displacements of the flexible beam ends from the global node ones.
Vec12 SpostamentiEstremi(const MatriciElemento& m, const Vec12& uGlob, const Vec12& pBeam);

} // namespace corlin::fem
