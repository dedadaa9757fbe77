// The linear system of the solver: the freedoms of the nodes and of the
// master nodes with their constraints, springs and masses, the signatures
// of the cracked-stiffness sets, the members' data and the deformed shape of
// given displacements. Its assembly, static solution and modal analysis are
// the parts Fem_Sistema_Assemblaggio, Fem_Sistema_Statica and
// Fem_Sistema_Modale.
#include "platform/corlin/Fem_Sistema.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include <Eigen/Dense>

#include "platform/corlin/Fem_Sistema_Interno.h"
#include "platform/corlin/Fem_Squadra.h"
#include "platform/corlin/Fem_Strisce.h"
#include "platform/vantor/Errori.h"

namespace corlin::fem {

namespace {

enum Stato : uint8_t { Libero, Fisso, Schiavo, Inattivo };

} // namespace

void ValoriNodaliPiastre(const TSefInput& in, int nc, std::vector<GeometriaPiastra>& geo,
                         const std::function<void(const RifElemento&, const GeometriaPiastra&, Eigen::MatrixXd&)>& valori,
                         const std::function<void(int, int, int, double)>& f)
{
    const std::vector<RifElemento> elenco = ElenchiPiastre(in);
    const int ne = static_cast<int>(elenco.size());
    if (ne == 0 || nc == 0)
        return;
    const bool fatte = geo.size() == elenco.size();
    if (!fatte)
        geo.assign(elenco.size(), GeometriaPiastra{});
    constexpr int blocco = 8192;
    const int fili = ne < 512 ? 1 : FiliCalcolo::Liberi();
    std::vector<Eigen::MatrixXd> v(static_cast<std::size_t>(std::min(ne, blocco)));
    std::vector<std::array<int, 4>> nodi(v.size());
    std::vector<int> vertici(v.size());
    for (int e0 = 0; e0 < ne; e0 += blocco) {
        const int e1 = std::min(ne, e0 + blocco);
        InParallelo(e1 - e0, fili, [&](int a, int b, int) {
            for (int e = e0 + a; e < e0 + b; ++e) {
                const auto k = static_cast<std::size_t>(e - e0);
                const RifElemento& r = elenco[static_cast<std::size_t>(e)];
                GeometriaPiastra& g = geo[static_cast<std::size_t>(e)];
                if (!fatte)
                    g = GeometriaElemento(in, r.Gruppo, r.Elemento);
                valori(r, g, v[k]);
                nodi[k] = g.Nodi;
                vertici[k] = g.n;
            }
        });
        for (int e = e0; e < e1; ++e) {
            const auto k = static_cast<std::size_t>(e - e0);
            const Eigen::MatrixXd& x = v[k];
            for (int c = 0; c < nc; ++c)
                for (int p = 0; p < 6 * vertici[k]; ++p)
                    if (x(p, c) != 0)
                        f(nodi[k][static_cast<std::size_t>(p / 6)], p % 6, c, x(p, c));
        }
    }
}

Sistema::Sistema(const TSefInput& in) : in_(in)
{
    nNodi_ = in.NumNodi;
    nMaster_ = in.NumMaster;
    ControllaPiastre(in);
    nf_ = 6 * (nNodi_ + nMaster_);
    molle_.assign(static_cast<std::size_t>(nf_), 0.0);
    masse_.assign(static_cast<std::size_t>(nf_), 0.0);
    schiavo_.assign(static_cast<std::size_t>(nf_), false);
    std::vector<uint8_t> stato(static_cast<std::size_t>(nf_), Libero);

    auto master = [&](int m) -> const TSefNodoMaster& {
        if (m < 1 || m > nMaster_)
            throw ErroreSistema(EsitoDatiNonValidi, m, "riferimento a un nodo master inesistente");
        return in.Master[static_cast<std::size_t>(m)];
    };
    // A part of a rigid body (kind 3) follows its parent up to the body.
    std::vector<int> radice(static_cast<std::size_t>(nMaster_ + 1), 0);
    for (int m = 1; m <= nMaster_; ++m) {
        int r = m, passi = 0;
        while (master(r).Tipo == 3) {
            r = master(r).Dipende;
            if (++passi > nMaster_)
                throw ErroreSistema(EsitoDatiNonValidi, m, "catena di corpi rigidi chiusa su se stessa");
        }
        radice[static_cast<std::size_t>(m)] = r;
    }
    auto tipoCorpo = [&](int r) { return master(r).Tipo == 2 ? 2 : 0; };

    for (int m = 1; m <= nMaster_; ++m) {
        const auto& ms = master(m);
        for (int k = 0; k < 6; ++k) {
            const int d = DofMaster(m, k);
            auto& s = stato[static_cast<std::size_t>(d)];
            if (ms.Tipo == 3)
                s = Schiavo;
            else if (tipoCorpo(m) == 0 && (k == 2 || k == 3 || k == 4))
                s = Inattivo;
            else
                s = ms.Vincoli[static_cast<std::size_t>(k)] ? Fisso : Libero;
            if (s != Inattivo) {
                molle_[static_cast<std::size_t>(d)] = ms.Molle[static_cast<std::size_t>(k)];
                masse_[static_cast<std::size_t>(d)] += ms.Masse[static_cast<std::size_t>(k < 3 ? 0 : k - 2)];
            }
        }
    }
    for (int i = 1; i <= nNodi_; ++i) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        int r = 0;
        if (n.Master != 0) {
            (void)master(n.Master);
            r = radice[static_cast<std::size_t>(n.Master)];
        }
        for (int k = 0; k < 6; ++k) {
            const int d = DofNodo(i, k);
            const bool legato = r > 0 && (tipoCorpo(r) == 2 || k == 0 || k == 1 || k == 5);
            // A restrained freedom stays restrained: the support wins over
            // the floor constraint at that node.
            if (n.Vincoli[static_cast<std::size_t>(k)])
                stato[static_cast<std::size_t>(d)] = Fisso;
            else
                stato[static_cast<std::size_t>(d)] = legato ? Schiavo : Libero;
            molle_[static_cast<std::size_t>(d)] = n.Molle[static_cast<std::size_t>(k)];
            masse_[static_cast<std::size_t>(d)] += n.Masse[static_cast<std::size_t>(k < 3 ? 0 : k - 2)];
        }
    }
    for (int a = 1; a <= in.NumAste; ++a) {
        const auto& as = in.Aste[static_cast<std::size_t>(a)];
        if (as.NodoI < 1 || as.NodoI > nNodi_ || as.NodoJ < 1 || as.NodoJ > nNodi_ || as.NodoI == as.NodoJ)
            throw ErroreSistema(EsitoDatiNonValidi, a, "asta con nodi non validi");
        if (as.MassaLin > 0) {
            const double mm = as.MassaLin * LunghezzaAsta(in, a) / 2;
            for (int k = 0; k < 3; ++k) {
                masse_[static_cast<std::size_t>(DofNodo(as.NodoI, k))] += mm;
                masse_[static_cast<std::size_t>(DofNodo(as.NodoJ, k))] += mm;
            }
        }
    }
    auto geometrie = std::make_shared<std::vector<GeometriaPiastra>>();
    ValoriNodaliPiastre(
        in, 1, *geometrie, [&in](const RifElemento& r, const GeometriaPiastra& g, Eigen::MatrixXd& m) { m = MasseElemento(in, r.Gruppo, g); },
        [&](int nodo, int k, int, double m) { masse_[static_cast<std::size_t>(DofNodo(nodo, k))] += m; });
    for (int p = 1; p <= in.NumPiastre; ++p)
        MasseLatiGruppo(in, p, [&](int nodo, double m) {
            for (int k = 0; k < 3; ++k)
                masse_[static_cast<std::size_t>(DofNodo(nodo, k))] += m;
        });
    geometrie_ = std::move(geometrie);
    for (int d = 0; d < nf_; ++d)
        schiavo_[static_cast<std::size_t>(d)] = stato[static_cast<std::size_t>(d)] == Schiavo;

    // Independent freedoms: free ones first, restrained ones after.
    std::vector<int> indice(static_cast<std::size_t>(nf_), -1);
    for (int d = 0; d < nf_; ++d)
        if (stato[static_cast<std::size_t>(d)] == Libero) {
            indice[static_cast<std::size_t>(d)] = nF_++;
            indip_.push_back(d);
        }
    for (int d = 0; d < nf_; ++d)
        if (stato[static_cast<std::size_t>(d)] == Fisso) {
            indice[static_cast<std::size_t>(d)] = nF_ + nX_++;
            indip_.push_back(d);
        }
    if (nF_ == 0)
        throw ErroreSistema(EsitoDatiNonValidi, 0, "nessun grado di libertà libero");

    inizio_.assign(static_cast<std::size_t>(nf_ + 1), 0);
    voci_.reserve(static_cast<std::size_t>(nf_));
    auto dofRadice = [&](int r, int k) {
        const int j = indice[static_cast<std::size_t>(DofMaster(r, k))];
        if (j < 0)
            throw ErroreSistema(EsitoDatiNonValidi, r, "grado di libertà del master non attivo");
        return j;
    };
    for (int d = 0; d < nf_; ++d) {
        inizio_[static_cast<std::size_t>(d)] = static_cast<int>(voci_.size());
        const auto s = stato[static_cast<std::size_t>(d)];
        if (s == Libero || s == Fisso) {
            voci_.push_back({indice[static_cast<std::size_t>(d)], 1.0});
        } else if (s == Schiavo) {
            const int k = d % 6;
            int r;
            double x, y, z;
            if (d < 6 * nNodi_) {
                const auto& n = in.Nodi[static_cast<std::size_t>(d / 6 + 1)];
                r = radice[static_cast<std::size_t>(n.Master)];
                x = n.X, y = n.Y, z = n.Z;
            } else {
                const int m = d / 6 - nNodi_ + 1;
                r = radice[static_cast<std::size_t>(m)];
                const auto& mm = master(m);
                x = mm.X, y = mm.Y, z = mm.Z;
            }
            const auto& rm = master(r);
            const double rx = x - rm.X, ry = y - rm.Y, rz = z - rm.Z;
            auto add = [&](int kk, double c) {
                if (c != 0)
                    voci_.push_back({dofRadice(r, kk), c});
            };
            if (tipoCorpo(r) == 0) {
                if (k == 0) { add(0, 1); add(5, -ry); }
                else if (k == 1) { add(1, 1); add(5, rx); }
                else if (k == 5) add(5, 1);
            } else {
                switch (k) {
                case 0: add(0, 1); add(4, rz); add(5, -ry); break;
                case 1: add(1, 1); add(5, rx); add(3, -rz); break;
                case 2: add(2, 1); add(3, ry); add(4, -rx); break;
                default: add(k, 1); break;
                }
            }
        }
    }
    inizio_[static_cast<std::size_t>(nf_)] = static_cast<int>(voci_.size());
    massaPresente_ = std::any_of(masse_.begin(), masse_.end(), [](double m) { return m > 0; });
}

void Sistema::Mappa(int d, std::vector<Voce>& v) const
{
    v.assign(voci_.begin() + inizio_[static_cast<std::size_t>(d)], voci_.begin() + inizio_[static_cast<std::size_t>(d + 1)]);
}

std::vector<int> Sistema::GruppiOrdinamento() const
{
    std::vector<int> g(static_cast<std::size_t>(nF_));
    for (int j = 0; j < nF_; ++j) {
        const int d = indip_[static_cast<std::size_t>(j)];
        g[static_cast<std::size_t>(j)] = d < 6 * nNodi_ ? d / 6 : -1;
    }
    return g;
}

std::vector<int32_t> Sistema::Firma(int c, TTipoVerifica tipo) const
{
    std::vector<int32_t> f;
    bool tutti0 = true;
    // The matrices hold one column per check kind of the run, in its order.
    const int col = getPosTipoVerDinamica(in_, tipo);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& m = in_.Aste[static_cast<std::size_t>(a)].RigFes;
        int32_t s = 0;
        if (col >= 0 && static_cast<std::size_t>(c) < m.size() &&
            static_cast<std::size_t>(col) < m[static_cast<std::size_t>(c)].size())
            s = m[static_cast<std::size_t>(c)][static_cast<std::size_t>(col)];
        if (s < 0 || s >= static_cast<int32_t>(in_.ParamRigFes.size()))
            throw ErroreSistema(EsitoDatiNonValidi, a, "insieme di rigidezza fessurata inesistente");
        if (s != 0)
            tutti0 = false;
        f.push_back(s);
    }
    for (int p = 1; p <= in_.NumPiastre; ++p) {
        const int32_t s = InsiemeFessuratoGruppo(in_, p, c, tipo);
        if (s != 0)
            tutti0 = false;
        f.push_back(s);
    }
    if (tutti0)
        f.clear();
    return f;
}

// Written where the data are kept (each member's some 4.9 kB made once in
// its place, not made beside and copied in).
void Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma, DatiAsta& d)
{
    const auto& as = in.Aste[static_cast<std::size_t>(a)];
    if (as.Sezione < 1 || as.Sezione >= static_cast<int>(in.Sezioni.size()))
        throw ErroreSistema(EsitoDatiNonValidi, a, "asta con sezione inesistente");
    if (ECollegamento(as)) {
        // Isolators and sliders: an elastic link between the two nodes. A
        // slider with no shear stiffness leaves its upper node to the rest
        // of the structure.
        d.r = Rigidezze{};
        try {
            d.g = GeometriaAsta(in, as);
            d.m = MatriciCollegamento(d.g, RigidezzeLink(in, as, d.g));
        } catch (const vantor::EMovra& e) {
            throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
        }
        return;
    }
    const auto& s = in.Sezioni[static_cast<std::size_t>(as.Sezione)];
    if (!(s.E > 0) || !(s.Geo[0] > 0))
        throw ErroreSistema(EsitoDatiNonValidi, a, "sezione con modulo elastico o area non positivi");
    try {
        d.g = GeometriaAsta(in, as);
    } catch (const vantor::EMovra& e) {
        throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
    }
    TSefTipParamRigFes f;
    if (!firma.empty() && firma[static_cast<std::size_t>(a - 1)] > 0)
        f = in.ParamRigFes[static_cast<std::size_t>(firma[static_cast<std::size_t>(a - 1)])];
    d.r = RigidezzeAsta(in, as, d.g, f);
    if (as.Terreno != 0) {
        // The cracked-stiffness factors belong to the member's section, not
        // to the soil: the soil matrix takes them only through the shape of
        // the displacement fields (shear over bending), never as a scale.
        Mat6 kt;
        try {
            kt = TerrenoLocale(in, as, d.g);
        } catch (const vantor::EMovra& e) {
            throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
        }
        const Mat12 kw = MatriceWinkler(d.g, d.r, kt);
        d.m = MatriciAsta(as, d.g, d.r, &kw);
        // The soil under the rigid end zones pushes on the nodes directly.
        d.m.Kg += WinklerZoneRigide(d.g, kt);
    } else {
        d.m = MatriciAsta(as, d.g, d.r);
    }
}

DatiAsta Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma)
{
    DatiAsta d;
    Elemento(in, a, firma, d);
    return d;
}

namespace {

// The members' data are kept up to this much memory (about 4.9 kB a
// member: some 5 000 members). Beyond it the data, written beside the
// assembly's own, push its working set out of the cache and the assembly
// loses more than the solutions gain (a frame of 12 x 12 bays and 20
// storeys: 38 ms more in the assembly, 33 ms less in the solution), and
// the factorisation outweighs them anyway.
constexpr std::size_t MemoriaAsteConservate = std::size_t{24} << 20;

} // namespace

std::shared_ptr<AsteAssemblate> NuoveAsteConservate(int numAste, const std::vector<int32_t>& firma)
{
    if (numAste <= 0 || static_cast<std::size_t>(numAste) * sizeof(DatiAsta) > MemoriaAsteConservate)
        return nullptr;
    auto k = std::make_shared<AsteAssemblate>();
    k->firma = firma;
    k->dati.resize(static_cast<std::size_t>(numAste));
    return k;
}

const DatiAsta& DatiDellAsta(const Assemblato& as, const TSefInput& in, int a, DatiAsta& proprio)
{
    const AsteAssemblate* k = as.Aste.get();
    if (k && a >= 1 && static_cast<std::size_t>(a) <= k->dati.size() && k->firma == as.Firma)
        return k->dati[static_cast<std::size_t>(a - 1)];
    Elemento(in, a, as.Firma, proprio);
    return proprio;
}

void InParallelo(int n, int fili, const std::function<void(int, int, int)>& f)
{
    fili = std::clamp(fili, 1, std::max(1, n));
    if (fili == 1) {
        f(0, n, 0);
        return;
    }
    InSquadra(fili, [&](int k) {
        f(static_cast<int>(static_cast<long long>(n) * k / fili), static_cast<int>(static_cast<long long>(n) * (k + 1) / fili), k);
    });
}

RisultatiCaso Sistema::CasoDeformata(const std::vector<int32_t>& firma, const std::vector<double>& u) const
{
    if (u.size() != static_cast<std::size_t>(nf_))
        throw ErroreSistema(EsitoDatiNonValidi, 0, "deformata con un numero di valori non coerente con il modello");
    RisultatiCaso r;
    r.Spost = u;
    r.ForzeIni.assign(6 * static_cast<std::size_t>(in_.NumAste), 0.0);
    r.SpostLoc.assign(12 * static_cast<std::size_t>(in_.NumAste), 0.0);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        const DatiAsta e = Elemento(in_, a, firma);
        Vec12 ug;
        for (int p = 0; p < 12; ++p)
            ug(p) = u[static_cast<std::size_t>(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6))];
        const Vec12 F = e.m.Kg * ug;
        const Eigen::Vector3d fl = e.g.R * F.segment<3>(0), ml = e.g.R * F.segment<3>(3);
        const std::size_t o = 6 * static_cast<std::size_t>(a - 1);
        for (int k = 0; k < 3; ++k) {
            r.ForzeIni[o + static_cast<std::size_t>(k)] = fl(k);
            r.ForzeIni[o + 3 + static_cast<std::size_t>(k)] = ml(k);
        }
        const Vec12 ub = SpostamentiEstremi(e.m, ug, Vec12::Zero());
        for (int k = 0; k < 12; ++k)
            r.SpostLoc[12 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(k)] = ub(k);
    }
    return r;
}

SpMat Sistema::AssemblaMatriciAste(const std::function<bool(int, Eigen::Matrix<double, 12, 12>&)>& matrice) const
{
    std::vector<Eigen::Triplet<double>> t;
    std::array<std::vector<Voce>, 12> mappe;
    Eigen::Matrix<double, 12, 12> k;
    for (int a = 1; a <= in_.NumAste; ++a) {
        k.setZero();
        if (!matrice(a, k))
            continue;
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        for (int p = 0; p < 12; ++p)
            Mappa(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6), mappe[static_cast<std::size_t>(p)]);
        for (int p = 0; p < 12; ++p)
            for (int q = 0; q < 12; ++q)
                if (k(p, q) != 0)
                    for (const auto& a1 : mappe[static_cast<std::size_t>(p)])
                        for (const auto& a2 : mappe[static_cast<std::size_t>(q)])
                            if (a1.j < nF_ && a2.j < nF_)
                                t.emplace_back(a1.j, a2.j, a1.c * a2.c * k(p, q));
    }
    SpMat m(nF_, nF_);
    m.setFromTriplets(t.begin(), t.end());
    return m;
}

} // namespace corlin::fem
