#include "platform/corlin/Sef_buckling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <Spectra/MatOp/SparseCholesky.h>
#include <Spectra/MatOp/SparseSymMatProd.h>
#include <Spectra/SymGEigsSolver.h>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace corlin {

namespace {

using fem::Mat12;

// Segments of each beam member in the analysis: with the consistent
// geometric stiffness four segments give Euler's load of a sway column to
// about 0.1 per cent.
constexpr int SegmentiAsta = 4;
// Problems up to this many free freedoms are solved densely.
constexpr int SogliaDensa = 1500;

// Local geometric stiffness of a straight segment of length L under the
// axial force N (tension positive), on the twelve local end freedoms.
Mat12 GeometricaLocale(double N, double L)
{
    Mat12 k = Mat12::Zero();
    const double c = N / L;
    const double a[4][4] = {{6.0 / 5, L / 10, -6.0 / 5, L / 10},
                            {L / 10, 2 * L * L / 15, -L / 10, -L * L / 30},
                            {-6.0 / 5, -L / 10, 6.0 / 5, -L / 10},
                            {L / 10, -L * L / 30, -L / 10, 2 * L * L / 15}};
    // x-y plane: uy (1, 7), rz (5, 11); x-z plane: uz (2, 8), ry (4, 10)
    // with ry = -dw/dx, hence the sign of the coupling terms.
    const int dy[4] = {1, 5, 7, 11}, dz[4] = {2, 4, 8, 10};
    const double sz[4] = {1, -1, 1, -1};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            k(dy[i], dy[j]) += c * a[i][j];
            k(dz[i], dz[j]) += c * a[i][j] * sz[i] * sz[j];
        }
    return k;
}

bool Flessionale(const TSefAsta& a)
{
    return a.Tipo != 3 && a.Tipo != 4;
}

// A point of an original member in the split model: its position along
// the member and its node.
struct PuntoAsta {
    float t;
    int nodo;
};

// The input with every beam member split into segments; `origine[k]` gives
// the original member of segment k, `punti[k]` the nodes along original
// member k from its start to its end.
TSefInput Adatta(const TSefInput& in, std::vector<int>& origine, std::vector<std::vector<PuntoAsta>>& punti)
{
    TSefInput s = in;
    origine.assign(static_cast<std::size_t>(in.NumAste + 1), 0);
    punti.assign(static_cast<std::size_t>(in.NumAste + 1), {});
    for (int k = 1; k <= in.NumAste; ++k) {
        origine[static_cast<std::size_t>(k)] = k;
        punti[static_cast<std::size_t>(k)] = {{0.0f, in.Aste[static_cast<std::size_t>(k)].NodoI},
                                              {1.0f, in.Aste[static_cast<std::size_t>(k)].NodoJ}};
    }
    for (int k = 1; k <= in.NumAste; ++k) {
        const TSefAsta a = in.Aste[static_cast<std::size_t>(k)];
        if (!Flessionale(a))
            continue;
        const auto& I = in.Nodi.at(static_cast<std::size_t>(a.NodoI));
        const auto& J = in.Nodi.at(static_cast<std::size_t>(a.NodoJ));
        const double dx = J.X - I.X, dy = J.Y - I.Y, dz = J.Z - I.Z;
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(L > 0))
            continue;
        const double za = std::max(0.0, a.ZonaRigidaIni), zb = std::max(0.0, a.ZonaRigidaFin);
        const double Lf = L - za - zb;
        if (!(Lf > 1e-6 * L))
            continue;
        auto& pk = punti[static_cast<std::size_t>(k)];
        pk.pop_back();
        int prec = a.NodoI;
        for (int p = 0; p < SegmentiAsta; ++p) {
            int succ = a.NodoJ;
            if (p < SegmentiAsta - 1) {
                const double t = (za + Lf * (p + 1) / SegmentiAsta) / L;
                TSefNodo n;
                n.X = I.X + t * dx;
                n.Y = I.Y + t * dy;
                n.Z = I.Z + t * dz;
                n.Piano = I.Piano;
                n.PianoReale = -1;
                s.Nodi.push_back(n);
                succ = ++s.NumNodi;
                pk.push_back({static_cast<float>(t), succ});
            }
            TSefAsta q = a;
            q.NodoI = prec;
            q.NodoJ = succ;
            q.CarichiGlobali.clear();
            q.CarichiLocali.clear();
            q.CarichiEstremi = {};
            q.Truss = false;
            q.ZonaRigidaIni = p == 0 ? za : 0;
            q.ZonaRigidaFin = p == SegmentiAsta - 1 ? zb : 0;
            // Inner joints are continuous; the member's own end connections
            // stay at its ends (a truss member is hinged there).
            const double rigido = a.VincIntFattori ? 1.0 : VincInternoMax;
            for (int c = 0; c < 6; ++c) {
                if (p != 0)
                    q.VincInt.Ini(c) = rigido;
                if (p != SegmentiAsta - 1)
                    q.VincInt.Fin(c) = rigido;
            }
            if (a.Truss) {
                if (p == 0)
                    q.VincInt.Ini(4) = q.VincInt.Ini(5) = 0;
                if (p == SegmentiAsta - 1)
                    q.VincInt.Fin(3) = q.VincInt.Fin(4) = q.VincInt.Fin(5) = 0;
            }
            if (p == 0) {
                s.Aste[static_cast<std::size_t>(k)] = q;
            } else {
                s.Aste.push_back(q);
                ++s.NumAste;
                origine.push_back(k);
            }
            prec = succ;
        }
        pk.push_back({1.0f, a.NodoJ});
    }
    return s;
}

// The mode shapes at the original nodes and along the original members,
// each scaled to a largest translation of 1 with that translation positive.
std::vector<TFormaBuckling> Forme(const fem::Sistema& sis, const TSefInput& in, int nNodiAdattati,
                                  const std::vector<std::vector<PuntoAsta>>& punti,
                                  const std::vector<Eigen::VectorXd>& v)
{
    std::vector<TFormaBuckling> out;
    if (v.empty())
        return out;
    Eigen::MatrixXd V(v.front().size(), static_cast<Eigen::Index>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i)
        V.col(static_cast<Eigen::Index>(i)) = v[i];
    const Eigen::MatrixXd U = sis.EspandiLiberi(V);
    for (Eigen::Index m = 0; m < U.cols(); ++m) {
        auto u = [&](int nodo) {
            Eigen::Vector3d x = Eigen::Vector3d::Zero();
            if (nodo >= 1 && nodo <= nNodiAdattati)
                for (int c = 0; c < 3; ++c)
                    x[c] = U(6 * (nodo - 1) + c, m);
            return x;
        };
        double massimo = 0, segno = 1;
        for (int i = 1; i <= nNodiAdattati; ++i) {
            const Eigen::Vector3d x = u(i);
            for (int c = 0; c < 3; ++c)
                if (std::fabs(x[c]) > massimo) {
                    massimo = std::fabs(x[c]);
                    segno = x[c] < 0 ? -1 : 1;
                }
        }
        const double k = massimo > 0 ? segno / massimo : 0;
        auto f3 = [&](int nodo) {
            const Eigen::Vector3d x = u(nodo) * k;
            return std::array<float, 3>{static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2])};
        };
        TFormaBuckling f;
        f.Nodi.assign(static_cast<std::size_t>(in.NumNodi + 1), {});
        for (int i = 1; i <= in.NumNodi; ++i)
            f.Nodi[static_cast<std::size_t>(i)] = f3(i);
        f.Aste.assign(static_cast<std::size_t>(in.NumAste + 1), {});
        for (int a = 1; a <= in.NumAste && a < static_cast<int>(punti.size()); ++a)
            for (const auto& p : punti[static_cast<std::size_t>(a)])
                f.Aste[static_cast<std::size_t>(a)].push_back({p.t, f3(p.nodo)});
        out.push_back(std::move(f));
    }
    return out;
}

// Global geometric stiffness of one segment through its end connections.
bool GeometricaGlobale(const TSefInput& in, int k, double N, const TSefTipParamRigFes& f, Mat12& out)
{
    const auto& a = in.Aste[static_cast<std::size_t>(k)];
    if (!Flessionale(a) || N == 0)
        return false;
    const fem::Geometria g = fem::GeometriaAsta(in, a);
    const fem::Rigidezze r = fem::RigidezzeAsta(in, a, g, f);
    const fem::MatriciElemento m = fem::MatriciAsta(a, g, r);
    const Mat12 kl = GeometricaLocale(N, g.Lf);
    // Beam-end freedoms from the node-side ones: a released end moves as
    // the static condensation of the element says.
    Mat12 Tc = Mat12::Identity();
    if (m.Ne > 0) {
        const Eigen::MatrixXd S = -m.KeeInv * m.Ken;
        for (int b = 0; b < 12; ++b)
            if (m.IdxE[static_cast<std::size_t>(b)] >= 0)
                Tc.row(b) = S.row(m.IdxE[static_cast<std::size_t>(b)]);
    }
    out = m.G.transpose() * Tc.transpose() * kl * Tc * m.G;
    return true;
}

// Eigenpairs of (-Kg) v = mu K v, largest mu first.
bool Autovalori(const fem::SpMat& K, const fem::SpMat& Bg, int nev, std::vector<double>& mu,
                std::vector<Eigen::VectorXd>& v)
{
    const int n = static_cast<int>(K.rows());
    mu.clear();
    v.clear();
    if (n == 0)
        return false;
    if (n <= SogliaDensa || nev + 2 >= n) {
        const Eigen::MatrixXd Kd(K), Bd(Bg);
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(Bd, Kd);
        if (es.info() != Eigen::Success)
            return false;
        for (int i = n - 1; i >= 0 && static_cast<int>(mu.size()) < nev; --i) {
            mu.push_back(es.eigenvalues()(i));
            v.emplace_back(es.eigenvectors().col(i));
        }
        return true;
    }
    using OpA = Spectra::SparseSymMatProd<double>;
    using OpB = Spectra::SparseCholesky<double>;
    OpA opA(Bg);
    OpB opB(K);
    const int ncv = std::min(n, std::max(2 * nev + 1, 20));
    Spectra::SymGEigsSolver<OpA, OpB, Spectra::GEigsMode::Cholesky> es(opA, opB, nev, ncv);
    es.init();
    es.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10);
    if (es.info() != Spectra::CompInfo::Successful)
        return false;
    const Eigen::VectorXd ev = es.eigenvalues();
    const Eigen::MatrixXd vv = es.eigenvectors();
    for (int i = 0; i < ev.size(); ++i) {
        mu.push_back(ev(i));
        v.emplace_back(vv.col(i));
    }
    return true;
}

// Version 1 files hold no mode shapes.
constexpr char MarcaBuckling1[8] = {'S', 'E', 'F', 'B', 'U', 'C', 'K', '1'};
constexpr char MarcaBuckling[8] = {'S', 'E', 'F', 'B', 'U', 'C', 'K', '2'};
// Points along one member in a stored shape: the ends and the inner points
// of the split, far fewer in any file the program writes.
constexpr int32_t MaxPuntiAsta = 64;

} // namespace

bool CalcolaBuckling(const TSefInput& input, int numModi, const std::vector<double>& sforzi, bool fessurata,
                     TSefRisultatiBuckling& out, TSefInfoUscita& esito)
{
    out = {};
    esito = {};
    try {
        if (static_cast<int>(sforzi.size()) < input.NumAste + 1)
            throw fem::ErroreSistema(fem::EsitoDatiNonValidi, 0, "sforzi assiali del buckling mancanti");
        std::vector<int> origine;
        std::vector<std::vector<PuntoAsta>> punti;
        TSefInput s = Adatta(input, origine, punti);
        // Only the stiffness is wanted: no load, no mass.
        for (auto& n : s.Nodi)
            n.Masse = {};
        for (auto& m : s.Master)
            m.Masse = {};
        for (auto& a : s.Aste)
            a.MassaLin = 0;
        fem::Sistema sis(s);
        const TTipoVerifica tipo = s.TipiVerifica.empty() ? 0 : s.TipiVerifica.front();
        std::vector<int32_t> firma = fessurata && s.NumAzioni() > 0 ? sis.Firma(1, tipo)
                                                                    : std::vector<int32_t>();
        // The pattern assembly of the static solve: a mechanism is held and
        // listed the same way in both analyses.
        fem::Assemblato as = sis.AssemblaSchema(firma);
        // A mechanism (a freedom whose pivot is round-off, e.g. a member
        // free to spin about its axis) would make the stiffness singular
        // for the eigensolver: the freedoms the factor picks to hold it (the
        // static solve holds them with a spring of round-off size) are fixed
        // here, so that the mechanism neither buckles nor moves.
        std::vector<int> tenuti;
        {
            fem::Fattore fat;
            // The static solve's order, so that a mechanism is held at the
            // same freedoms (and a plate model skips the orders it never keeps).
            if (!fat.Fattorizza(as.Kff, as.Gruppi, as.Ordine))
                throw fem::ErroreSistema(fem::EsitoLabile, 0, "Struttura labile");
            tenuti = fat.Meccanismi();
        }
        if (!tenuti.empty()) {
            std::vector<char> fisso(static_cast<std::size_t>(as.Kff.rows()), 0);
            for (int j : tenuti)
                if (j >= 0 && j < as.Kff.rows())
                    fisso[static_cast<std::size_t>(j)] = 1;
            as.Kff.prune([&](int r, int c, double) {
                return !fisso[static_cast<std::size_t>(r)] && !fisso[static_cast<std::size_t>(c)];
            });
            for (int j : tenuti)
                if (j >= 0 && j < as.Kff.rows())
                    as.Kff.coeffRef(j, j) = 1.0;
            as.Bloccati.insert(as.Bloccati.end(), tenuti.begin(), tenuti.end());
        }
        auto fattori = [&](int k) {
            const int f = k >= 1 && k <= static_cast<int>(firma.size()) ? firma[static_cast<std::size_t>(k - 1)] : 0;
            return f > 0 && f < static_cast<int>(s.ParamRigFes.size()) ? s.ParamRigFes[static_cast<std::size_t>(f)]
                                                                         : TSefTipParamRigFes{};
        };
        fem::SpMat Kg = sis.AssemblaMatriciAste([&](int k, Mat12& m) {
            return GeometricaGlobale(s, k, sforzi[static_cast<std::size_t>(origine[static_cast<std::size_t>(k)])],
                                     fattori(k), m);
        });
        for (int j : as.Bloccati)
            Kg.prune([j](int r, int c, double) { return r != j && c != j; });
        const fem::SpMat B = -Kg;
        std::vector<double> mu;
        std::vector<Eigen::VectorXd> v;
        if (!Autovalori(as.Kff, B, std::max(1, numModi), mu, v))
            throw fem::ErroreSistema(fem::EsitoModale, 0, "analisi di buckling non riuscita");
        std::vector<Eigen::VectorXd> forme;
        for (std::size_t i = 0; i < mu.size(); ++i)
            if (mu[i] > 1e-12) {
                out.Moltiplicatori.push_back(1.0 / mu[i]);
                forme.push_back(v[i]);
            }
        if (out.Moltiplicatori.empty())
            throw fem::ErroreSistema(fem::EsitoDatiNonValidi, 0, "nessuna asta compressa: nessun carico critico");
        out.Forme = Forme(sis, input, s.NumNodi, punti, forme);
        // Per member, at the first critical multiplier: its Euler load and
        // the free lengths that give it from each bending stiffness.
        const double lambda = out.Moltiplicatori.front();
        out.Aste.assign(static_cast<std::size_t>(input.NumAste + 1), {});
        for (int k = 1; k <= input.NumAste; ++k) {
            const auto& a = input.Aste[static_cast<std::size_t>(k)];
            const double N = sforzi[static_cast<std::size_t>(k)];
            auto& r = out.Aste[static_cast<std::size_t>(k)];
            if (!Flessionale(a) || !(N < 0))
                continue;
            const fem::Geometria g = fem::GeometriaAsta(input, a);
            const fem::Rigidezze rr = fem::RigidezzeAsta(input, a, g, fattori(k));
            r.Valida = true;
            r.Ncr = -N * lambda;
            const double pi2 = std::numbers::pi * std::numbers::pi;
            r.L0y = std::sqrt(pi2 * rr.EIxz / r.Ncr);
            r.L0z = std::sqrt(pi2 * rr.EIxy / r.Ncr);
            r.betay = g.L > 0 ? r.L0y / g.L : 0;
            r.betaz = g.L > 0 ? r.L0z / g.L : 0;
        }
    } catch (const fem::ErroreSistema& e) {
        esito.Codice = e.Codice;
        esito.Elemento = e.Elemento;
        esito.Dettaglio = e.what();
        return false;
    } catch (const std::bad_alloc&) {
        esito.Codice = fem::EsitoMemoria;
        return false;
    } catch (const std::exception& e) {
        esito.Codice = fem::EsitoInterno;
        esito.Dettaglio = e.what();
        return false;
    }
    return true;
}

bool TDatiCalcoloBuckling::AdattaAvviaSalvaCalcoloBuckling(const TSefInput& input, int numModi, double,
                                                           bool, const std::vector<double>& sforzi,
                                                           bool fessurata, const TSefCallbackAvanzamento& avanzamento)
{
    bool stop = false;
    if (avanzamento)
        avanzamento(0, "Analisi di buckling", stop, 0, false);
    if (stop) {
        esito_ = {};
        esito_.Codice = fem::EsitoInterrotto;
        return false;
    }
    TSefRisultatiBuckling r;
    if (!CalcolaBuckling(input, numModi, sforzi, fessurata, r, esito_))
        return false;
    // Mark, counts, multipliers, then per member: valid, Ncr, L0y, L0z,
    // betay, betaz.
    std::string b(MarcaBuckling, sizeof MarcaBuckling);
    auto i32 = [&](int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto f64 = [&](double v) { b.append(reinterpret_cast<const char*>(&v), 8); };
    i32(static_cast<int32_t>(r.Moltiplicatori.size()));
    i32(static_cast<int32_t>(r.Aste.size()));
    for (double m : r.Moltiplicatori)
        f64(m);
    for (const auto& a : r.Aste) {
        b.push_back(a.Valida ? 1 : 0);
        for (double v : {a.Ncr, a.L0y, a.L0z, a.betay, a.betaz})
            f64(v);
    }
    // Mode shapes: count, node entries, member entries; per shape the nodes'
    // translations, then per member its point count and points (t, ux, uy, uz).
    auto f32 = [&](float v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    const std::size_t nNodi = r.Forme.empty() ? 0 : r.Forme.front().Nodi.size();
    i32(static_cast<int32_t>(r.Forme.size()));
    i32(static_cast<int32_t>(nNodi));
    i32(static_cast<int32_t>(r.Aste.size()));
    for (const auto& f : r.Forme) {
        for (const auto& n : f.Nodi)
            for (float x : n)
                f32(x);
        for (std::size_t a = 0; a < r.Aste.size(); ++a) {
            const auto& st = a < f.Aste.size() ? f.Aste[a] : std::vector<TFormaBuckling::Stazione>{};
            i32(static_cast<int32_t>(st.size()));
            for (const auto& p : st) {
                f32(p.t);
                for (float x : p.u)
                    f32(x);
            }
        }
    }
    try {
        vantor::SalvaFileSicuro(nome_, b.data(), b.size());
    } catch (const std::exception& e) {
        esito_.Codice = fem::EsitoFileRisultati;
        const auto* io = dynamic_cast<const vantor::EErroreSistema*>(&e);
        esito_.Dettaglio = io && !io->Causa().empty() ? io->Causa() : e.what();
        return false;
    }
    if (avanzamento)
        avanzamento(200, "Analisi di buckling", stop, 0, false);
    return true;
}

TSefRisultatiBuckling TDatiCalcoloBuckling::Leggi() const
{
    const std::vector<uint8_t> d = vantor::CaricaFile(nome_);
    std::size_t pos = 0;
    auto prendi = [&](void* p, std::size_t n) {
        if (d.size() - pos < n)
            throw vantor::EFileDanneggiato("File dei risultati di buckling troncato: \"" + nome_ + "\"");
        std::memcpy(p, d.data() + pos, n);
        pos += n;
    };
    char marca[8];
    prendi(marca, 8);
    const bool conForme = std::memcmp(marca, MarcaBuckling, 8) == 0;
    if (!conForme && std::memcmp(marca, MarcaBuckling1, 8) != 0)
        throw vantor::EFileDanneggiato("\"" + nome_ + "\" non è un file dei risultati di buckling");
    int32_t nm = 0, na = 0;
    prendi(&nm, 4);
    prendi(&na, 4);
    const std::size_t resto = d.size() - pos;
    if (nm < 0 || na < 0 || static_cast<std::size_t>(nm) > resto / 8 || static_cast<std::size_t>(na) > resto / 41)
        throw vantor::EFileDanneggiato("File dei risultati di buckling danneggiato: \"" + nome_ + "\"");
    TSefRisultatiBuckling r;
    r.Moltiplicatori.resize(static_cast<std::size_t>(nm));
    for (auto& m : r.Moltiplicatori)
        prendi(&m, 8);
    r.Aste.resize(static_cast<std::size_t>(na));
    for (auto& a : r.Aste) {
        uint8_t v = 0;
        prendi(&v, 1);
        a.Valida = v != 0;
        for (double* x : {&a.Ncr, &a.L0y, &a.L0z, &a.betay, &a.betaz})
            prendi(x, 8);
    }
    if (!conForme)
        return r;
    int32_t nf = 0, nn = 0, na2 = 0;
    prendi(&nf, 4);
    prendi(&nn, 4);
    prendi(&na2, 4);
    const std::size_t resto2 = d.size() - pos;
    // Each shape holds at least 12 bytes a node and 4 a member.
    if (nf < 0 || nn < 0 || na2 != na || (nf > 0 && (static_cast<std::size_t>(nn) > resto2 / 12 / static_cast<std::size_t>(nf) ||
                                                      static_cast<std::size_t>(na2) > resto2 / 4 / static_cast<std::size_t>(nf))))
        throw vantor::EFileDanneggiato("File dei risultati di buckling danneggiato: \"" + nome_ + "\"");
    r.Forme.resize(static_cast<std::size_t>(nf));
    for (auto& f : r.Forme) {
        f.Nodi.resize(static_cast<std::size_t>(nn));
        for (auto& n : f.Nodi)
            prendi(n.data(), 12);
        f.Aste.resize(static_cast<std::size_t>(na2));
        for (auto& st : f.Aste) {
            int32_t np = 0;
            prendi(&np, 4);
            if (np < 0 || np > MaxPuntiAsta || static_cast<std::size_t>(np) > (d.size() - pos) / 16)
                throw vantor::EFileDanneggiato("File dei risultati di buckling danneggiato: \"" + nome_ + "\"");
            st.resize(static_cast<std::size_t>(np));
            for (auto& p : st) {
                prendi(&p.t, 4);
                prendi(p.u.data(), 12);
            }
        }
    }
    return r;
}

} // namespace corlin
