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

namespace checkdata {

struct TPuntoPiano {
    double x = 0, y = 0;
    bool operator==(const TPuntoPiano&) const = default;
};
struct TLatoXlam {
    std::array<int, 2> Connettivita{};
    std::array<uint8_t, 6> Vincoli{};
};
struct TBordoXlam {
    std::vector<TPuntoPiano> Nodi;
    std::vector<TLatoXlam> Lati;
};
TBordoXlam BordoDaPoligono(const std::vector<TPuntoPiano>& p);
// Outline in the panel's plane: at most 1,001 points, moved by (minX, minY)
// and with points closer than 1 merged. Returns minX and minY used.
TBordoXlam ContornoPannello(const std::vector<TPuntoPiano>& piano, double& minX, double& minY);

// Check kinds of the panel checks.
std::vector<int> TipiVerificaXlam(int codiceNorma, bool sldResistenza, bool resR, bool defR, bool resF, bool defF,
                                  bool resP, bool defP);

enum TCompSG : int { CSG_Nx = 0, CSG_Ny, CSG_Nxy, CSG_Mx, CSG_My, CSG_Mxy, CSG_Tx, CSG_Ty };
enum TCompSpG : int { CSpG_u = 0, CSpG_v, CSpG_w };
struct TSollecitazioniXlam {
    int32_t id = 0;
    std::string descrizione;
    uint8_t durata = 0;
    std::array<double, 8> SG{};
};
struct TSpostamentiXlam {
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
    std::vector<std::vector<TSollecitazioniXlam>> SollecitazioniNodi; // per mesh node, per condition
    std::vector<std::vector<TSpostamentiXlam>> SpostamentiNodi;
};

// Plate results of the solver, as the panel check reads them.
class IRisultatiPiastre {
public:
    virtual ~IRisultatiPiastre() = default;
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
