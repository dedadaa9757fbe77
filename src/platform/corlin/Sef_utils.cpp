#include "platform/corlin/Sef_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include <Eigen/Dense>

#include "platform/corlin/Fem_Piastra.h"
#include "platform/vantor/Errori.h"


namespace corlin {

namespace {

const std::array<std::string, 10> Testi = {
    "",
    "Calcolo interrotto dall'utente",
    "Struttura labile",
    "Dati di calcolo non validi",
    "Elemento non gestito dal solutore",
    "Memoria esaurita",
    "Errore nella scrittura del file dei risultati",
    "Analisi modale non riuscita",
    "Errore interno del solutore",
    "Massa partecipante dei modi inferiore a quella richiesta",
};

std::string Numero(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

} // namespace

const std::string& SefDescrCodUscita(int codice)
{
    static const std::string sconosciuto = "Errore del solutore";
    const int c = codice & 0x7F;
    return c >= 0 && c < static_cast<int>(Testi.size()) ? Testi[static_cast<std::size_t>(c)] : sconosciuto;
}

void getDescrErrore(const TSefInput&, const TSefInfoUscita& info, std::string& testo, bool& avviso)
{
    testo.clear();
    avviso = (info.Codice & SefAvviso) != 0;
    if (info.Codice == 0)
        return;
    testo = SefDescrCodUscita(info.Codice);
    if ((info.Codice & 0x7F) == SefCodMassaModale) {
        testo += " (" + Numero(info.Valore1) + "% raggiunta, " + Numero(info.Valore2) + "% richiesta)";
        return;
    }
    if (!info.Dettaglio.empty() && info.Dettaglio != testo)
        testo += ": " + info.Dettaglio;
    if (info.Elemento > 0)
        testo += " (elemento " + std::to_string(info.Elemento) + ")";
}

double Jx_PREM(int tipo, double MdIni, double MdMezzo, double MdFin, double h1, double h2, double dSup, double dInf,
               double, double, double, double fyd, double, double base, bool& insufficiente)
{
    struct TParte {
        double A, y, J; // area (mm^2), centroid from the underside (mm), own second moment (mm^4)
    };
    const double H = h1 + h2;
    const double pi = std::numbers::pi;
    auto barre = [&](double d, double y) { return TParte{2 * pi * d * d / 4, y, 2 * pi * std::pow(d, 4) / 64}; };
    if (tipo != 1 && tipo != 2)
        tipo = 0;
    TParte sup = barre(std::max(dSup, 0.0), H - dSup / 2);
    TParte inf{};
    if (tipo == 1) {
        const double b = std::max(dInf, 0.0), t = std::max(base, 0.0);
        inf = {b * t, t / 2, b * t * t * t / 12};
    } else {
        const double y = tipo == 2 ? std::max(base / 2, dInf / 2) : dInf / 2;
        inf = barre(std::max(dInf, 0.0), y);
    }
    const double A = sup.A + inf.A;
    const double z = sup.y - inf.y;
    if (!(sup.A > 0) || !(inf.A > 0) || !(z > 0) || !(H > 0)) {
        insufficiente = true;
        return 0.0;
    }
    const double yG = (sup.A * sup.y + inf.A * inf.y) / A;
    const double J = sup.J + sup.A * (sup.y - yG) * (sup.y - yG) + inf.J + inf.A * (inf.y - yG) * (inf.y - yG);
    // daN*m -> N*mm.
    const double Md = std::max({std::fabs(MdIni), std::fabs(MdMezzo), std::fabs(MdFin)}) * 1.0e4;
    const double MRd = std::min(sup.A, inf.A) * std::max(fyd, 0.0) * z;
    insufficiente = !(fyd > 0) || Md > MRd;
    return J / 1.0e4; // mm^4 -> cm^4
}

std::vector<double> MasseNodaliPiastre(const TSefInput& in, std::vector<double>* variabile,
                                       std::vector<double>* nonStrutturale)
{
    const auto nn = static_cast<std::size_t>(std::max(in.NumNodi, 0)) + 1;
    std::vector<double> m(nn, 0.0);
    if (variabile)
        variabile->assign(nn, 0.0);
    if (nonStrutturale)
        nonStrutturale->assign(nn, 0.0);
    auto somma = [&](std::vector<double>& v, int nodo, double x) {
        if (nodo >= 1 && static_cast<std::size_t>(nodo) < nn)
            v[static_cast<std::size_t>(nodo)] += x;
    };
    for (const fem::RifElemento& r : fem::ElenchiPiastre(in)) {
        const fem::GeometriaPiastra g = fem::GeometriaElemento(in, r.Gruppo, r.Elemento);
        const Eigen::VectorXd f = fem::MasseElemento(in, r.Gruppo, g);
        const auto& p = in.Piastre[static_cast<std::size_t>(r.Gruppo)];
        // The variable and non-structural parts are the same area shares of
        // the third and second groups.
        const double mTot = p.CoeffMasse[0] * p.Masse[0] + p.CoeffMasse[1] * p.Masse[1] + p.CoeffMasse[2] * p.Masse[2];
        const double quotaVar = mTot > 0 ? p.CoeffMasse[2] * p.Masse[2] / mTot : 0.0;
        const double quotaG2 = mTot > 0 ? p.CoeffMasse[1] * p.Masse[1] / mTot : 0.0;
        for (int i = 0; i < g.n; ++i) {
            const int nodo = g.Nodi[static_cast<std::size_t>(i)];
            somma(m, nodo, f(6 * i));
            if (variabile)
                somma(*variabile, nodo, f(6 * i) * quotaVar);
            if (nonStrutturale)
                somma(*nonStrutturale, nodo, f(6 * i) * quotaG2);
        }
    }
    for (int p = 1; p <= in.NumPiastre && p < static_cast<int>(in.Piastre.size()); ++p) {
        fem::MasseLatiGruppo(in, p, [&](int nodo, double x) { somma(m, nodo, x); });
        const auto& gr = in.Piastre[static_cast<std::size_t>(p)];
        // One mass group of the edges' loads, lumped as MasseLatiGruppo does.
        auto lati = [&](std::vector<double>* v, std::size_t k) {
            if (!v)
                return;
            for (std::size_t l = 1; l < gr.CarLati.size(); ++l) {
                const auto& c = gr.CarLati[l];
                const double ma = c.CoeffMasse[k] * c.Masse[2 * k], mb = c.CoeffMasse[k] * c.Masse[2 * k + 1];
                if (ma == 0 && mb == 0)
                    continue;
                const double L = std::sqrt(std::pow(in.Nodi[static_cast<std::size_t>(c.NodoB)].X - in.Nodi[static_cast<std::size_t>(c.NodoA)].X, 2) +
                                           std::pow(in.Nodi[static_cast<std::size_t>(c.NodoB)].Y - in.Nodi[static_cast<std::size_t>(c.NodoA)].Y, 2) +
                                           std::pow(in.Nodi[static_cast<std::size_t>(c.NodoB)].Z - in.Nodi[static_cast<std::size_t>(c.NodoA)].Z, 2));
                somma(*v, c.NodoA, L * (2 * ma + mb) / 6);
                somma(*v, c.NodoB, L * (ma + 2 * mb) / 6);
            }
        };
        lati(variabile, 2);
        lati(nonStrutturale, 1);
    }
    return m;
}

bool PesiG2NonSeparati(const TSefInput& in)
{
    if (std::any_of(in.Peso3.begin(), in.Peso3.end(), [](double p) { return p != 0; }))
        return false;
    for (int c = 1; c <= in.NumAzioni(); ++c) {
        if (in.Azioni[static_cast<std::size_t>(c)].Tipo != 14)
            continue;
        const auto k = static_cast<std::size_t>(c);
        for (int a = 1; a <= in.NumAste && a < static_cast<int>(in.Aste.size()); ++a) {
            const TSefAsta& s = in.Aste[static_cast<std::size_t>(a)];
            if (s.Tipo == 3 || s.Tipo == 4 || s.AstaModello <= 0 || !(s.MassaLin > 0) || k >= s.CarichiGlobali.size())
                continue;
            if (s.CarichiGlobali[k].Zi < 0 || s.CarichiGlobali[k].Zf < 0)
                return true;
        }
        for (int i = 1; i <= in.NumNodi && i < static_cast<int>(in.Nodi.size()); ++i) {
            const TSefNodo& n = in.Nodi[static_cast<std::size_t>(i)];
            if (n.Masse[0] > 0 && k < n.Forze.size() && n.Forze[k].Z < 0)
                return true;
        }
        for (int p = 1; p <= in.NumPiastre && p < static_cast<int>(in.Piastre.size()); ++p) {
            const TSefPiastra& g = in.Piastre[static_cast<std::size_t>(p)];
            if (g.CoeffMasse[1] * g.Masse[1] > 0)
                return true;
            for (std::size_t l = 1; l < g.CarLati.size(); ++l)
                if (g.CarLati[l].CoeffMasse[1] * (g.CarLati[l].Masse[2] + g.CarLati[l].Masse[3]) > 0)
                    return true;
        }
    }
    return false;
}

std::vector<std::vector<TSefPunto2D>> GetEllisseRig(const TSefInput& in, const std::vector<TSefPunto2D>& barRigid,
                                                    const std::vector<double>& rigX, const std::vector<double>& rigY,
                                                    const std::vector<double>& rigRot, int n)
{
    const std::size_t nr = static_cast<std::size_t>(std::max(0, in.NumPianiReali));
    std::vector<std::vector<TSefPunto2D>> out(nr);
    if (n < 3)
        return out;
    const auto positiva = [](const std::vector<double>& v, std::size_t i) {
        return i < v.size() && v[i] > 0 && std::isfinite(v[i]);
    };
    for (std::size_t r = 0; r < nr; ++r) {
        if (r >= barRigid.size() || !std::isfinite(barRigid[r].X) || !std::isfinite(barRigid[r].Y) ||
            !positiva(rigX, r) || !positiva(rigY, r) || !positiva(rigRot, r))
            continue;
        const double rx = std::sqrt(rigRot[r] / rigY[r]), ry = std::sqrt(rigRot[r] / rigX[r]);
        auto& e = out[r];
        e.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double t = 2 * std::numbers::pi * i / n;
            e.push_back({barRigid[r].X + rx * std::cos(t), barRigid[r].Y + ry * std::sin(t)});
        }
    }
    return out;
}

namespace {

void AggiungiAllIngombro(TSefIngombro& b, const TSefNodo& n)
{
    if (b.Vuoto) {
        b.Min = b.Max = {n.X, n.Y, n.Z};
        b.Vuoto = false;
        return;
    }
    b.Min = {std::min(b.Min.X, n.X), std::min(b.Min.Y, n.Y), std::min(b.Min.Z, n.Z)};
    b.Max = {std::max(b.Max.X, n.X), std::max(b.Max.Y, n.Y), std::max(b.Max.Z, n.Z)};
}

} // namespace

std::vector<int> GetNodiSlaveDaMaster(const TSefInput& in, int master)
{
    if (master < 1 || master > in.NumMaster)
        throw vantor::ERangeError("master " + std::to_string(master));
    std::vector<int> nodi;
    const int n = std::min<int>(in.NumNodi, static_cast<int>(in.Nodi.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (in.Nodi[static_cast<std::size_t>(i)].Master == master)
            nodi.push_back(i);
    return nodi;
}

TSefIngombro GetIngombro(const TSefInput& in)
{
    TSefIngombro b;
    const int n = std::min<int>(in.NumNodi, static_cast<int>(in.Nodi.size()) - 1);
    for (int i = 1; i <= n; ++i)
        AggiungiAllIngombro(b, in.Nodi[static_cast<std::size_t>(i)]);
    return b;
}

TSefIngombro GetIngombroPR(const TSefInput& in, int pianoReale)
{
    TSefIngombro b;
    if (pianoReale < 0 || pianoReale >= in.NumPianiReali)
        return b;
    const int n = std::min<int>(in.NumNodi, static_cast<int>(in.Nodi.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto& nd = in.Nodi[static_cast<std::size_t>(i)];
        if (nd.PianoReale == pianoReale)
            AggiungiAllIngombro(b, nd);
    }
    return b;
}

} // namespace corlin
