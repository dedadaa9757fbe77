#pragma once
// Input of the cross-laminated panel check from the shell results of the
// panel: its outline and openings in its own plane, the plate mesh with the
// generalised forces and displacements at its nodes for every load
// condition. The shell results are read through the solver's plate-result
// interface.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace corlin {
struct TSefInput;
class TDatiCalcoloSEF;
} // namespace corlin
namespace nubrel {
class TDatiGen;
}

namespace checkdata {

struct TPuntoPiano {
    double x = 0, y = 0;
    bool operator==(const TPuntoPiano&) const = default;
};
// One side of a border: its two end points and the six restraint flags.
struct TLato {
    std::array<int, 2> Connettivita{};
    std::array<uint8_t, 6> Vincoli{};
};
struct TBordo {
    std::vector<TPuntoPiano> Nodi;
    std::vector<TLato> Lati;
};
TBordo BordoDaPoligono(const std::vector<TPuntoPiano>& p);
// Outline in the panel's plane: at most 1,001 points, moved by (minX, minY)
// and with points closer than 1 merged. Returns minX and minY used.
TBordo ContornoPannello(const std::vector<TPuntoPiano>& piano, double& minX, double& minY);

// Check kinds of the panel checks.
std::vector<int> TipiVerificaXlam(vantor::TNormativa codiceNorma, bool sldResistenza, bool resR, bool defR, bool resF, bool defF,
                                  bool resP, bool defP);

enum TCompSG : int { CSG_Nx = 0, CSG_Ny, CSG_Nxy, CSG_Mx, CSG_My, CSG_Mxy, CSG_Tx, CSG_Ty };
enum TCompSpG : int { CSpG_u = 0, CSpG_v, CSpG_w };
// Generalised forces of one load condition at a mesh node (N/mm, N*mm/mm).
struct TSollecitazioni {
    int32_t id = 0;
    std::string descrizione;
    uint8_t durata = 0;
    std::array<double, 8> SG{};
};
// Displacements of one load condition at a mesh node (cm).
struct TSpostamenti {
    int32_t id = 0;
    std::string descrizione;
    uint8_t durata = 0;
    std::array<double, 3> SG{};
};
struct TNodoMeshXlam {
    int32_t id = 0;
    double x = 0, y = 0;
};
struct TMeshXlam {
    std::vector<TNodoMeshXlam> Nodi;
    std::vector<std::vector<int32_t>> Connettivita;
    std::vector<std::vector<TSollecitazioni>> SollecitazioniNodi; // per mesh node, per condition
    std::vector<std::vector<TSpostamenti>> SpostamentiNodi;
};

// The panel's own frame in model coordinates: u, v in its plane, n the
// normal towards the layup's upper face (u x v).
struct TAssiPannello {
    std::array<double, 3> O{}, u{1, 0, 0}, v{0, 1, 0}, n{0, 0, 1};
    TPuntoPiano InPiano(const std::array<double, 3>& q) const;
};
// Frame of a plane outline: n from its area vector (Newell), pointing up
// (or, for a vertical outline, as the outline turns); u the model's x
// projected on the plane, or the first side when x is normal to it.
TAssiPannello AssiDaPoligono(const std::vector<std::array<double, 3>>& p);

// Plate results of the solver, as the panel check reads them. The eight
// forces per element node are in the panel's frame: Nx, Ny, Nxy (N/mm, that
// is daN/cm, tension positive), then the moment that stresses the fibres
// along x, the one along y and the twisting moment (daN*cm/cm, positive when
// they stretch the lower face), then the shears Tx, Ty (daN/cm). The six
// deformation values per node are ux, uy, uz in model axes and u, v, w in
// the panel's frame (cm).
class IRisultatiPiastre {
public:
    virtual ~IRisultatiPiastre() = default;
    // The frame the values are asked in; set before the panel is read.
    virtual void ImpostaPianoPannello(const TAssiPannello&) {}
    virtual int NumNodi() const = 0;
    virtual std::array<double, 3> Nodo(int n) const = 0;
    virtual int NumPiastre() const = 0;
    virtual int ElementoModello(int piastra) const = 0;
    // Per element of the plate its solver nodes (3 or 4).
    virtual std::vector<std::vector<int>> ElementiPiastra(int piastra) const = 0;
    // Per element per node eight forces (membrane, moments, shears), and six
    // deformation values, for a load condition and check kind.
    virtual std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int piastra, int condizione,
                                                                             int tipo) const = 0;
    virtual std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int piastra, int condizione,
                                                                             int tipo) const = 0;
};

// The solver's plate results (a calculation and the input it solved) in
// the panel's frame. The calculation is read lazily by the solver, so a
// missing or damaged result file is reported when the panel is read.
class TRisultatiPiastreSef : public IRisultatiPiastre {
public:
    TRisultatiPiastreSef(const corlin::TSefInput& input, corlin::TDatiCalcoloSEF& calcolo);
    void ImpostaPianoPannello(const TAssiPannello& a) override { assi_ = a; }
    int NumNodi() const override;
    std::array<double, 3> Nodo(int n) const override;
    int NumPiastre() const override;
    int ElementoModello(int piastra) const override;
    std::vector<std::vector<int>> ElementiPiastra(int piastra) const override;
    std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int piastra, int condizione,
                                                                     int tipo) const override;
    std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int piastra, int condizione,
                                                                     int tipo) const override;

private:
    const corlin::TSefInput& in_;
    corlin::TDatiCalcoloSEF& calc_;
    TAssiPannello assi_;
};

// Solver analysis of a load condition of the model's kind `tipoAzione`: 2
// for a seismic direction analysed dynamically (modal spectral), else 1.
int tipoAnalisiAzione(const nubrel::TDatiGen& g, int tipoAzione);
// Description of a check kind that follows a dynamic action's name.
std::string getDescrTipoVerifica(int tipoVerifica, vantor::TNormativa codiceNorma);

struct TCondizioneXlam {
    std::string Nome;
    bool Dinamica = false; // a dynamic action: the check-kind description is added
    uint8_t Durata = 0;
};

// Builds the mesh of the plates from `primaPiastra` while they belong to its
// model element. `tipi`: the solver input's check kinds; `descrTipo`: the
// description of check kind 0; `inPiano`: a solver point in the panel's plane.
TMeshXlam MeshXlam(const IRisultatiPiastre& r, int primaPiastra, const std::vector<TCondizioneXlam>& condizioni,
                   const std::vector<int>& tipi, const std::string& descrTipo,
                   const std::function<TPuntoPiano(const std::array<double, 3>&)>& inPiano, double minX,
                   double minY);

} // namespace checkdata
