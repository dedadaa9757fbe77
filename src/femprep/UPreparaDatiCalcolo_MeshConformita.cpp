// Whether members and plates that meet along a line share its nodes, once
// coincident nodes are merged and members are cut at the plates' nodes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Strutture.h"

namespace femprep {

namespace {

// A node counts as on a line within this distance (cm); inside it when it
// is farther than the merging distance from both ends (nearer, it would
// have become one with the end).
constexpr double TolSulLato = 0.5;
constexpr double TolEstremo = 1.0;

struct TGriglia {
    static constexpr double Lato = 50.0;
    std::unordered_map<int64_t, std::vector<int32_t>> celle;
    static int64_t Cella(double v) { return static_cast<int64_t>(std::floor(v / Lato)); }
    static int64_t Chiave(int64_t a, int64_t b, int64_t c)
    {
        return ((a & 0x1FFFFF) << 42) | ((b & 0x1FFFFF) << 21) | (c & 0x1FFFFF);
    }
    void Aggiungi(const corlin::TSefNodo& n, int32_t i) { celle[Chiave(Cella(n.X), Cella(n.Y), Cella(n.Z))].push_back(i); }
    // Every node of the cells that the segment's box (widened by the
    // tolerance) touches, each once.
    template <typename F>
    void PerOgniVicino(const corlin::TSefNodo& A, const corlin::TSefNodo& B, F&& f) const
    {
        const int64_t x0 = Cella(std::min(A.X, B.X) - TolSulLato), x1 = Cella(std::max(A.X, B.X) + TolSulLato);
        const int64_t y0 = Cella(std::min(A.Y, B.Y) - TolSulLato), y1 = Cella(std::max(A.Y, B.Y) + TolSulLato);
        const int64_t z0 = Cella(std::min(A.Z, B.Z) - TolSulLato), z1 = Cella(std::max(A.Z, B.Z) + TolSulLato);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > 4000000)
            return;
        for (int64_t ix = x0; ix <= x1; ++ix)
            for (int64_t iy = y0; iy <= y1; ++iy)
                for (int64_t iz = z0; iz <= z1; ++iz) {
                    const auto it = celle.find(Chiave(ix, iy, iz));
                    if (it != celle.end())
                        for (int32_t n : it->second)
                            f(n);
                }
    }
};

// Whether P lies on the segment A-B, away from its ends.
bool DentroSegmento(const corlin::TSefNodo& A, const corlin::TSefNodo& B, const corlin::TSefNodo& P)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
    const double L2 = dx * dx + dy * dy + dz * dz;
    if (!(L2 > 4 * TolEstremo * TolEstremo))
        return false;
    const double L = std::sqrt(L2);
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy + (P.Z - A.Z) * dz) / L2;
    if (t * L <= TolEstremo || (1 - t) * L <= TolEstremo)
        return false;
    const double ex = A.X + t * dx - P.X, ey = A.Y + t * dy - P.Y, ez = A.Z + t * dz - P.Z;
    return std::sqrt(ex * ex + ey * ey + ez * ez) < TolSulLato;
}

// Kind (1 wall, 2 raft or plate panel, 3 vault), number and storey of the
// model element of a plate group; false when none is found.
bool ElementoDelGruppo(const nubrel::TInputMovra& m, const corlin::TSefPiastra& p, int& tipo, int& numero, int& piano)
{
    tipo = p.Tipo;
    for (int s = 0; s <= nubrel::MaxPiani; ++s) {
        if (p.Tipo == 1) {
            for (int n = 1; n <= m.Muri.numElementi(s); ++n)
                if (m.Muri.getIdGlobale(s, n) == p.NumeroGlobale) {
                    numero = n, piano = s;
                    return true;
                }
        } else if (p.Tipo == 2 || p.Tipo == 3) {
            const nubrel::TSolai& col = p.Tipo == 2 ? m.SolaiPlatee : m.Volte;
            for (int n = 1; n <= col.numElementi(s); ++n)
                if (col.getIdGlobale(s, n) == p.NumeroGlobale) {
                    numero = n, piano = s;
                    return true;
                }
        }
    }
    return false;
}

std::string TestoPunto(const corlin::TSefNodo& n)
{
    auto f = [](double v) {
        const long long r = std::llround(v);
        return std::to_string(r);
    };
    return "(" + f(n.X) + ", " + f(n.Y) + ", " + f(n.Z) + ")";
}

} // namespace

std::vector<TNodoNonConforme> NodiNonConformi(const corlin::TSefInput& sef)
{
    std::vector<TNodoNonConforme> r;
    const auto nodo = [&](int32_t i) -> const corlin::TSefNodo& { return sef.Nodi[static_cast<std::size_t>(i)]; };
    const auto valido = [&](int32_t i) { return i >= 1 && i <= sef.NumNodi; };
    // The nodes that members and plates use.
    std::vector<char> diAsta(static_cast<std::size_t>(sef.NumNodi) + 1, 0), diPiastra(diAsta.size(), 0);
    for (int k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        for (int32_t i : {a.NodoI, a.NodoJ})
            if (valido(i))
                diAsta[static_cast<std::size_t>(i)] = 1;
    }
    std::vector<int32_t> gruppoDelNodo(diAsta.size(), 0);
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto& el = p.Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k) {
                const int32_t i = el.Nodi[static_cast<std::size_t>(k)];
                if (valido(i)) {
                    diPiastra[static_cast<std::size_t>(i)] = 1;
                    gruppoDelNodo[static_cast<std::size_t>(i)] = g;
                }
            }
        }
    }
    TGriglia griglia;
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        if (diAsta[static_cast<std::size_t>(i)] || diPiastra[static_cast<std::size_t>(i)])
            griglia.Aggiungi(nodo(i), i);
    std::set<std::pair<int32_t, int32_t>> visti;
    // A node of a member or of a plate inside the side of a plate element
    // that does not have it as a corner: the element does not share it.
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto& el = p.Elementi[static_cast<std::size_t>(e)];
            const int nv = el.NumVertici();
            for (int k = 0; k < nv; ++k) {
                const int32_t a = el.Nodi[static_cast<std::size_t>(k)], b = el.Nodi[static_cast<std::size_t>((k + 1) % nv)];
                if (!valido(a) || !valido(b))
                    continue;
                griglia.PerOgniVicino(nodo(a), nodo(b), [&](int32_t n) {
                    if (n == a || n == b || !DentroSegmento(nodo(a), nodo(b), nodo(n)) || !visti.insert({g, n}).second)
                        return;
                    r.push_back({g, n, diAsta[static_cast<std::size_t>(n)] != 0 ? 0 : 1});
                });
            }
        }
    }
    // A plate node inside a member that was not cut there (isolators,
    // sliders and pin-ended bars join only their ends and are left out; a
    // node within a rigid end belongs to the joint).
    for (int k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Tipo == 3 || a.Tipo == 4 || a.Truss || !valido(a.NodoI) || !valido(a.NodoJ))
            continue;
        griglia.PerOgniVicino(nodo(a.NodoI), nodo(a.NodoJ), [&](int32_t n) {
            if (n == a.NodoI || n == a.NodoJ || !diPiastra[static_cast<std::size_t>(n)] ||
                !DentroSegmento(nodo(a.NodoI), nodo(a.NodoJ), nodo(n)))
                return;
            const auto& A = nodo(a.NodoI);
            const auto& P = nodo(n);
            const double dA = std::sqrt((P.X - A.X) * (P.X - A.X) + (P.Y - A.Y) * (P.Y - A.Y) + (P.Z - A.Z) * (P.Z - A.Z));
            const auto& B = nodo(a.NodoJ);
            const double dB = std::sqrt((P.X - B.X) * (P.X - B.X) + (P.Y - B.Y) * (P.Y - B.Y) + (P.Z - B.Z) * (P.Z - B.Z));
            if (dA <= a.ZonaRigidaIni + TrattoDeformabileMinimo || dB <= a.ZonaRigidaFin + TrattoDeformabileMinimo)
                return;
            const int32_t g = gruppoDelNodo[static_cast<std::size_t>(n)];
            if (visti.insert({-k, n}).second)
                r.push_back({g, n, 2});
        });
    }
    return r;
}

int ControllaConformitaMesh(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, TVetPreparaDatiCalcoloErrori& errori)
{
    const auto difetti = NodiNonConformi(sef);
    std::set<int32_t> segnalati;
    for (const auto& d : difetti) {
        if (!segnalati.insert(d.gruppo).second)
            continue;
        int tipo = 0, numero = 0, piano = 0;
        if (!ElementoDelGruppo(m, sef.Piastre[static_cast<std::size_t>(d.gruppo)], tipo, numero, piano))
            continue;
        const std::string dove = "Il nodo in " + TestoPunto(sef.Nodi[static_cast<std::size_t>(d.nodo)]);
        const std::string cosa =
            d.tipo == 2 ? dove + " cade dentro un'asta che non vi è suddivisa"
                        : dove + (d.tipo == 0 ? " di un'asta" : " di un'altra piastra") +
                              " cade sul lato di un elemento senza esserne un vertice";
        AggiungiErroreSuffisso(TE_ErroreInternoMesh,
                               cosa + ": le due parti non sono collegate. Cambiare il passo della mesh o la posizione "
                                      "del nodo",
                               errori, static_cast<float>(tipo), static_cast<float>(numero), static_cast<float>(piano));
    }
    return static_cast<int>(difetti.size());
}

} // namespace femprep
