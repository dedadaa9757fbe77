// Site hazard from the national grid (NTC 2008 Annexes A and B, still used
// by NTC 2018) and the response spectra of NTC 2018 §3.2.3.
#include "platform/nubrel/SpettriSito.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/nubrel/Datigen.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace nubrel {

namespace {

std::vector<std::string> Campi(const std::string& riga)
{
    std::vector<std::string> c;
    std::string cur;
    for (char ch : riga) {
        if (ch == ',') {
            c.push_back(cur);
            cur.clear();
        } else if (ch != '\r') {
            cur += ch;
        }
    }
    c.push_back(cur);
    return c;
}

double Numero(const std::string& s, bool& ok)
{
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    ok = r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
    return v;
}

} // namespace

namespace {
constexpr const char* kFileGriglia = "ntc_seismic_hazard_grid.csv";
}

std::filesystem::path TGrigliaPericolosita::FileDefault()
{
    try {
        return vantor::FileDatiRiferimento(kFileGriglia);
    } catch (const vantor::EDatiMancanti&) {
        const auto cartelle = vantor::CartelleDatiRiferimento();
        return (cartelle.empty() ? std::filesystem::path("data") : cartelle.front()) / kFileGriglia;
    }
}

const TGrigliaPericolosita& TGrigliaPericolosita::Default()
{
    static std::mutex m;
    static std::unique_ptr<TGrigliaPericolosita> griglia;
    std::lock_guard<std::mutex> blocco(m);
    if (!griglia) {
        auto g = std::make_unique<TGrigliaPericolosita>();
        g->Carica(vantor::FileDatiRiferimento(kFileGriglia));
        griglia = std::move(g);
    }
    return *griglia;
}

void TGrigliaPericolosita::Carica(const std::filesystem::path& file)
{
    std::ifstream f(file, std::ios::binary);
    if (!f)
        throw vantor::EErroreIO("Impossibile aprire il file della pericolosità sismica \"" + file.string() + "\"");
    std::vector<TNodoGriglia> nodi;
    std::string riga;
    int n = 0;
    auto errore = [&](const std::string& cosa) {
        throw vantor::EFileDanneggiato("File della pericolosità sismica \"" + file.string() + "\" danneggiato alla riga " +
                                       std::to_string(n) + ": " + cosa);
    };
    while (std::getline(f, riga)) {
        ++n;
        if (n == 1) {
            const auto c = Campi(riga);
            if (c.size() != 30 || c[0] != "id" || c[1] != "lon" || c[2] != "lat")
                errore("intestazione non riconosciuta");
            continue;
        }
        if (riga.empty() || riga == "\r")
            continue;
        const auto c = Campi(riga);
        if (c.size() != 30)
            errore("attese 30 colonne, trovate " + std::to_string(c.size()));
        bool ok = true;
        TNodoGriglia g;
        g.Id = static_cast<int>(Numero(c[0], ok));
        if (ok) g.Lon = Numero(c[1], ok);
        bool ok2 = true;
        g.Lat = Numero(c[2], ok2);
        if (!ok || !ok2 || g.Lat < -90 || g.Lat > 90 || g.Lon < -180 || g.Lon > 180)
            errore("coordinate non valide");
        for (std::size_t t = 0; t < PeriodiRitornoGriglia.size(); ++t) {
            bool a = true, b = true, d = true;
            auto& v = g.Valori[t];
            v.ag = Numero(c[3 + 3 * t], a) / 10.0; // the file gives ag in g/10
            v.F0 = Numero(c[4 + 3 * t], b);
            v.TcStar = Numero(c[5 + 3 * t], d);
            if (!a || !b || !d || v.ag < 0 || v.F0 <= 0 || v.TcStar <= 0)
                errore("valori di pericolosità non validi");
        }
        nodi.push_back(g);
    }
    if (nodi.size() < 4)
        throw vantor::EFileDanneggiato("Il file della pericolosità sismica \"" + file.string() + "\" non contiene punti sufficienti");
    nodi_ = std::move(nodi);
}

double DistanzaKm(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double r = 6371.0, k = 3.14159265358979323846 / 180.0;
    const double dlat = (lat2 - lat1) * k, dlon = (lon2 - lon1) * k;
    const double a = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(lat1 * k) * std::cos(lat2 * k) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * r * std::asin(std::min(1.0, std::sqrt(a)));
}

std::array<int, 4> TGrigliaPericolosita::NodiVicini(double lat, double lon) const
{
    if (nodi_.size() < 4)
        throw vantor::EMovra("Griglia della pericolosità sismica non caricata");
    std::array<int, 4> idx{-1, -1, -1, -1};
    std::array<double, 4> dist{1e300, 1e300, 1e300, 1e300};
    for (std::size_t i = 0; i < nodi_.size(); ++i) {
        const double d = DistanzaKm(lat, lon, nodi_[i].Lat, nodi_[i].Lon);
        for (int k = 0; k < 4; ++k) {
            if (d < dist[static_cast<std::size_t>(k)]) {
                for (int j = 3; j > k; --j) {
                    dist[static_cast<std::size_t>(j)] = dist[static_cast<std::size_t>(j - 1)];
                    idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)];
                }
                dist[static_cast<std::size_t>(k)] = d;
                idx[static_cast<std::size_t>(k)] = static_cast<int>(i);
                break;
            }
        }
    }
    return idx;
}

double InterpolaTR(double p1, double p2, double TR1, double TR2, double TR)
{
    // Annex A: log(p) = log(p1) + log(p2/p1)·log(TR/TR1)/log(TR2/TR1).
    if (p1 <= 0 || p2 <= 0)
        return p1 + (p2 - p1) * (TR - TR1) / (TR2 - TR1);
    return std::exp(std::log(p1) + std::log(p2 / p1) * std::log(TR / TR1) / std::log(TR2 / TR1));
}

TParametriPericolosita TGrigliaPericolosita::Parametri(double lat, double lon, double TR) const
{
    const auto vicini = NodiVicini(lat, lon);
    {
        const auto& n = nodi_[static_cast<std::size_t>(vicini[0])];
        const double d = DistanzaKm(lat, lon, n.Lat, n.Lon);
        if (d > DistanzaMassimaGriglia) {
            char testo[64];
            std::snprintf(testo, sizeof testo, "%.1f", d);
            throw vantor::EMovra(std::string("Il sito è a ") + testo +
                                 " km dal punto più vicino del reticolo di riferimento: fuori dal reticolo "
                                 "(isole minori, Sardegna, estero) i parametri sismici vanno inseriti a mano");
        }
    }
    const auto& P = PeriodiRitornoGriglia;
    const double tr = std::clamp(TR, P.front(), P.back());
    std::size_t k = 0;
    while (k + 2 < P.size() && tr > P[k + 1])
        ++k;
    auto valoreNodo = [&](const TNodoGriglia& n) {
        const auto& a = n.Valori[k];
        const auto& b = n.Valori[k + 1];
        return TParametriPericolosita{InterpolaTR(a.ag, b.ag, P[k], P[k + 1], tr), InterpolaTR(a.F0, b.F0, P[k], P[k + 1], tr),
                                      InterpolaTR(a.TcStar, b.TcStar, P[k], P[k + 1], tr)};
    };
    TParametriPericolosita r;
    double somma = 0;
    for (int i : vicini) {
        const auto& n = nodi_[static_cast<std::size_t>(i)];
        const double d = DistanzaKm(lat, lon, n.Lat, n.Lon);
        const auto v = valoreNodo(n);
        if (d < 1e-6)
            return v; // the site is a grid node
        r.ag += v.ag / d;
        r.F0 += v.F0 / d;
        r.TcStar += v.TcStar / d;
        somma += 1 / d;
    }
    r.ag /= somma;
    r.F0 /= somma;
    r.TcStar /= somma;
    return r;
}

double TempoRitorno(double VN, int classeUso, int statoLimite)
{
    static const double cu[5] = {0, 0.7, 1.0, 1.5, 2.0};
    static const double pvr[5] = {0, 0.81, 0.63, 0.10, 0.05};
    if (classeUso < 1 || classeUso > 4)
        throw vantor::EMovra("Classe d'uso non valida: " + std::to_string(classeUso) + " (ammesse da 1 a 4)");
    if (statoLimite < 1 || statoLimite > 4)
        vantor::LanciaRangeError(statoLimite, 1, 4);
    if (!(VN > 0))
        throw vantor::EMovra("La vita nominale deve essere maggiore di zero");
    const double VR = std::max(35.0, VN * cu[classeUso]);
    return -VR / std::log(1 - pvr[statoLimite]);
}

void CoefficientiSuolo(int categoriaSuolo, double agSuG, double F0, double TcStar, double& Ss, double& Cc)
{
    const double x = F0 * agSuG;
    const double tc = TcStar > 0 ? TcStar : 1.0;
    switch (categoriaSuolo) {
    case 2: Ss = std::clamp(1.40 - 0.40 * x, 1.00, 1.20); Cc = 1.10 * std::pow(tc, -0.20); break;
    case 3: Ss = std::clamp(1.70 - 0.60 * x, 1.00, 1.50); Cc = 1.05 * std::pow(tc, -0.33); break;
    case 4: Ss = std::clamp(2.40 - 1.50 * x, 0.90, 1.80); Cc = 1.25 * std::pow(tc, -0.50); break;
    case 5: Ss = std::clamp(2.00 - 1.10 * x, 1.00, 1.60); Cc = 1.15 * std::pow(tc, -0.40); break;
    default: Ss = 1.0; Cc = 1.0; break;
    }
}

double CoefficienteTopografico(int categoriaTopografica)
{
    switch (categoriaTopografica) {
    case 2: case 3: return 1.2;
    case 4: return 1.4;
    default: return 1.0;
    }
}

double FattoreComportamentoVerticale(double qEntrato)
{
    if (!(qEntrato > 0) || !std::isfinite(qEntrato))
        return 1.0;
    return std::min(qEntrato, QVerticaleMassimo);
}

TSpettroSito CalcolaSpettro(const TParametriPericolosita& p, int categoriaSuolo, double St, double eta, double q, double qVert,
                            bool diProgetto, double g)
{
    TSpettroSito s;
    s.g = g;
    s.ag = p.ag;
    s.F0 = p.F0;
    s.TcStar = p.TcStar;
    CoefficientiSuolo(categoriaSuolo, p.ag, p.F0, p.TcStar, s.SsOrizz, s.Cc);
    s.St = St;
    s.TCOrizz = s.Cc * p.TcStar;
    s.TBOrizz = s.TCOrizz / 3;
    s.TDOrizz = 4 * p.ag + 1.6;
    s.SsVert = 1;
    s.Fv = 1.35 * p.F0 * std::sqrt(std::max(0.0, p.ag));
    s.Eta = eta;
    s.EtaIsolatori = eta;
    s.DiProgetto = diProgetto;
    s.q = diProgetto && q > 0 ? q : 1;
    s.qVert = diProgetto && qVert > 0 ? qVert : 1;
    return s;
}

namespace {

double Ramo(double agg, double S, double eta, double F, double TB, double TC, double TD, double T)
{
    if (T < TB)
        return agg * S * eta * F * (T / TB + (1 / (eta * F)) * (1 - T / TB));
    if (T < TC)
        return agg * S * eta * F;
    if (T < TD)
        return agg * S * eta * F * TC / T;
    return agg * S * eta * F * TC * TD / (T * T);
}

} // namespace

double TSpettroSito::Sa(double T) const
{
    if (ag <= 0 || F0 <= 0)
        return 0;
    const double t = std::max(0.0, T);
    // The design spectrum replaces η by 1/q (NTC 2018 §3.2.3.5) and never
    // falls below 0.2·ag.
    const double e = DiProgetto ? 1 / q : Eta;
    const double v = Ramo(ag * g, SsOrizz * St, e, F0, TBOrizz, TCOrizz, TDOrizz, t);
    return DiProgetto ? std::max(v, 0.2 * ag * g) : v;
}

double TSpettroSito::SaVert(double T) const
{
    if (ag <= 0 || Fv <= 0)
        return 0;
    // The design curve of the vertical component is reduced as the
    // horizontal one and has the same floor: NTC 2018 §3.2.3.5 writes both
    // components' reduction and then Sd(T) >= 0.2·ag for either. Without it
    // a vertical mode beyond TD would take almost nothing.
    const double e = DiProgetto ? 1 / qVert : Eta;
    const double v = Ramo(ag * g, SsVert * St, e, Fv, TBVert, TCVert, TDVert, std::max(0.0, T));
    return DiProgetto ? std::max(v, 0.2 * ag * g) : v;
}

void TDatiGen::CalcolaPericolositaSito(const TGrigliaPericolosita& griglia)
{
    auto& s = StrutturaDatiGenerali.Sito;
    if (s.Latitudine < -90 || s.Latitudine > 90 || s.Longitudine < -180 || s.Longitudine > 180)
        throw vantor::EMovra("Coordinate del sito non valide");
    vantor::TArrayChk<TPericolositaSito, 1, 4> p{};
    for (int sl = 1; sl <= 4; ++sl) {
        const auto v = griglia.Parametri(s.Latitudine, s.Longitudine, TempoRitorno(s.VitaNominale, s.ClasseUso, sl));
        p[sl] = {static_cast<float>(v.ag), static_cast<float>(v.F0), static_cast<float>(v.TcStar)};
    }
    s.Pericolosita = p;
    s.NumPuntiGriglia = 4;
}

void TDatiGen::getValoriSpettro(bool diProgetto, bool conSmorzamento, double g, std::array<TSpettroSito, 4>& spettri,
                                TSpettroDM& dm, bool nonLineare) const
{
    const auto& s = StrutturaDatiGenerali.Sito;
    const double eta = conSmorzamento ? getCoeffSmorz(true) : 1.0;
    const double St = s.St > 0 ? s.St : CoefficienteTopografico(s.CategoriaTopografica);
    // The smaller behaviour factor of the two directions gives the larger spectrum.
    double q = 0;
    for (float v : {s.qX, s.qY})
        if (v > 0) q = q > 0 ? std::min(q, static_cast<double>(v)) : v;
    if (!(q > 0))
        q = s.q0 > 0 ? s.q0 : 1.0;
    const bool progetto = diProgetto && !nonLineare;
    // Output order SLV, SLD, SLC, SLO; the site keeps SLO, SLD, SLV, SLC.
    const int daSito[4] = {3, 2, 4, 1};
    for (int i = 0; i < 4; ++i) {
        const auto& h = s.Pericolosita[daSito[i]];
        // With an acceleration but no corner period the spectrum's branches
        // divide by zero: incomplete hazard data, not a zero spectrum.
        if (h.ag > 0 && !(h.TcStar > 0 && h.F0 > 0))
            throw vantor::EMovra("Dati di pericolosità sismica del sito incompleti: F0 e TC* devono essere maggiori di zero");
        const bool ultimo = daSito[i] >= 3;
        auto& sp = spettri[static_cast<std::size_t>(i)];
        sp = CalcolaSpettro({h.ag, h.F0, h.TcStar}, s.CategoriaSuolo, St, eta, q, FattoreComportamentoVerticale(s.qZ),
                            progetto && ultimo, g);
        if (s.ValoreIsolati > 0)
            sp.EtaIsolatori = std::max(0.55, std::sqrt(10.0 / (5.0 + s.ValoreIsolati)));
    }
    const auto& v = spettri[0];
    dm = {v.ag, v.F0, v.TBOrizz, v.TCOrizz, v.TDOrizz, v.SsOrizz * v.St, v.q};
}

} // namespace nubrel
