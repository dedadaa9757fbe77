// Zone envelopes of per-point results, extreme forces at check sections and
// the merging of stirrup zones of equal spacing.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {
constexpr int ComponentiZona[4] = {0, 3, 4, 5};

int ZoneDeiConfini(const TVettS& Z)
{
    return Z.size() >= 2 ? 3 : (Z.size() == 1 ? 2 : 1);
}

const TAzione& Punto(const TAzioniPunti& F, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= F.size())
        throw vantor::ERangeError("punti delle sollecitazioni");
    return F[static_cast<std::size_t>(i)];
}
} // namespace

double InviluppoConSegno(double a, double b)
{
    if (a < 0.0 && b < 0.0)
        return -std::max(std::fabs(a), std::fabs(b));
    if (a >= 0.0 && b >= 0.0)
        return std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a < 0.0 ? a : b);
}

float AscissaPunto(int inizio, int fine, const TVettS& ascisse)
{
    return ascisse.at(static_cast<std::size_t>(fine)) - ascisse.at(static_cast<std::size_t>(inizio));
}

void ValoreZoneComponente(int n, int k, const TVettI& primi, TAzioniPunti& TD, const TAzioniPunti& FD,
                          const TVettS& Z, const TVettI& ultimi, float L)
{
    const double h = static_cast<double>(L) / n;
    const auto kk = static_cast<std::size_t>(k);
    auto alBordo = [&](std::size_t j) {
        const int a = ultimi.at(j), b = primi.at(j + 1);
        const double Fa = Punto(FD, a)[kk], Fb = Punto(FD, b)[kk];
        return Fa - (Fa - Fb) * (Z[j] - a * h) / h;
    };
    const double F0 = Punto(FD, 0)[kk], Fn = Punto(FD, n)[kk];
    auto inviluppo = [&](double a, double b) {
        return k == 0 ? InviluppoConSegno(a, b) : std::max(std::fabs(a), std::fabs(b));
    };
    if (Z.size() == 2) {
        const double v0 = alBordo(0), v1 = alBordo(1);
        TD.at(0)[kk] = inviluppo(F0, v0);
        TD.at(1)[kk] = inviluppo(v1, v0);
        TD.at(2)[kk] = inviluppo(Fn, v1);
        // Points inside the middle zone may exceed its bound values.
        for (int i = primi.at(1) + 1; i < ultimi.at(1); ++i) {
            const double v = Punto(FD, i)[kk];
            if (k == 0 ? v > TD[1][kk] : std::fabs(v) > TD[1][kk])
                TD[1][kk] = k == 0 ? v : std::fabs(v);
        }
    } else if (Z.size() == 1) {
        const double v0 = alBordo(0);
        TD.at(0)[kk] = inviluppo(v0, F0);
        TD.at(1)[kk] = inviluppo(v0, Fn);
    } else if (Z.empty()) {
        TD.at(0)[kk] = inviluppo(F0, Fn);
    }
}

void RaccogliEstremiSollecitazioniSezioni(TCallBack_Elem tipoElem, TCallBack_Soll tipoSoll, const TVettS& ascisse,
                                          TAzioniPunti& tabella, TCallBackTaglioTorsione* callback)
{
    if (callback == nullptr || (ascisse.size() != 1 && ascisse.size() != 2))
        return;
    if (tabella.size() < 2)
        throw vantor::ERangeError("tabella delle sollecitazioni");
    auto absMax = [](float a, float b) { return std::max(std::fabs(a), std::fabs(b)); };
    if (ascisse.size() == 2) {
        const TEstremiSollecitazioni a = callback->CallBack_TaglioTorsione(tipoElem, tipoSoll, ascisse[0]);
        const TEstremiSollecitazioni b = callback->CallBack_TaglioTorsione(tipoElem, tipoSoll, ascisse[1]);
        TAzione& e = tabella[1];
        e[0] = std::min({a.SNmax, a.SNmin, b.SNmax, b.SNmin});
        e[3] = std::max(absMax(a.TaglioYmax, a.TaglioYmin), absMax(b.TaglioYmax, b.TaglioYmin));
        e[4] = std::max(absMax(a.TaglioXmax, a.TaglioXmin), absMax(b.TaglioXmax, b.TaglioXmin));
        e[5] = std::max(absMax(a.TorsMax, a.TorsMin), absMax(b.TorsMax, b.TorsMin));
        return;
    }
    const TEstremiSollecitazioni a = callback->CallBack_TaglioTorsione(tipoElem, tipoSoll, ascisse[0]);
    auto aggiorna = [](double& memo, double v) {
        if (v > std::fabs(memo))
            memo = v;
    };
    const double Y = absMax(a.TaglioYmax, a.TaglioYmin);
    const double X = absMax(a.TaglioXmax, a.TaglioXmin);
    const double T = absMax(a.TorsMax, a.TorsMin);
    aggiorna(tabella[0][0], std::min(a.SNmax, a.SNmin));
    aggiorna(tabella[1][0], absMax(a.SNmax, a.SNmin));
    for (std::size_t e = 0; e < 2; ++e) {
        aggiorna(tabella[e][3], Y);
        aggiorna(tabella[e][4], X);
        aggiorna(tabella[e][5], T);
    }
}

void CompletaEstremiZoneConci(TCallBack_Elem tipoElem, TCallBack_Soll tipoSoll, int n, TVettI& ultimi,
                              TVettI& primi, TAzioniPunti& TD, const TAzioniPunti& FD, const TVettS& Z,
                              const TVettS& ascisse, float L, int nz, TCallBackTaglioTorsione* callback)
{
    TD.assign(static_cast<std::size_t>(nz), TAzione{});
    const std::size_t np = static_cast<std::size_t>(n) + 1;
    if (ascisse.size() < np)
        throw vantor::ERangeError("ascisse dei punti");
    if (Z.size() >= 2) {
        ultimi.assign(3, 0);
        for (std::size_t i = 0; i < np; ++i) {
            const int ii = static_cast<int>(i);
            if (ascisse[i] <= Z[0])
                ultimi[0] = ii;
            if (ascisse[i] <= Z[1])
                ultimi[1] = ii;
            if (ascisse[i] <= L + 0.001f)
                ultimi[2] = ii;
        }
    } else if (Z.size() == 1) {
        ultimi.assign(2, 0);
        for (std::size_t i = 0; i < np; ++i) {
            if (ascisse[i] <= Z[0])
                ultimi[0] = static_cast<int>(i);
            if (ascisse[i] <= L + 0.001f)
                ultimi[1] = static_cast<int>(i);
        }
    } else {
        ultimi.assign(1, 0);
    }
    primi.assign(static_cast<std::size_t>(nz), 0);
    if (nz < 2) {
        primi.assign(1, n);
    } else {
        for (std::size_t z = 0; z < static_cast<std::size_t>(nz); ++z) {
            const float soglia = z == 0 ? -0.001f : (z - 1 < Z.size() ? Z[z - 1] : L);
            int primo = n;
            for (std::size_t i = 0; i < np; ++i)
                if (ascisse[i] >= soglia) {
                    primo = static_cast<int>(i);
                    break;
                }
            primi[z] = primo;
        }
    }
    for (int k : ComponentiZona)
        ValoreZoneComponente(n, k, primi, TD, FD, Z, ultimi, L);
    if (callback == nullptr)
        return;
    if (Z.size() >= 2) {
        const TEstremiSollecitazioni a = callback->CallBack_TaglioTorsione(tipoElem, tipoSoll, Z[0]);
        const TEstremiSollecitazioni b = callback->CallBack_TaglioTorsione(tipoElem, tipoSoll, Z[1]);
        auto absMax = [](float p, float q) { return std::max(std::fabs(p), std::fabs(q)); };
        TD[1][0] = std::min({a.SNmax, a.SNmin, b.SNmax, b.SNmin});
        TD[1][3] = std::max(absMax(a.TaglioYmax, a.TaglioYmin), absMax(b.TaglioYmax, b.TaglioYmin));
        TD[1][4] = std::max(absMax(a.TaglioXmax, a.TaglioXmin), absMax(b.TaglioXmax, b.TaglioXmin));
        TD[1][5] = std::max(absMax(a.TorsMax, a.TorsMin), absMax(b.TorsMax, b.TorsMin));
    } else if (Z.size() == 1) {
        RaccogliEstremiSollecitazioniSezioni(tipoElem, tipoSoll, Z, TD, callback);
    }
}

void EstremiZoneConci(TCallBack_Elem tipoElem, TCallBack_Soll tipoSoll, int n, const TAzioniPunti& FC,
                      const TAzioniPunti& FD, const TVettS& V1, const TVettS& V2, const TVettS& V3, const TVettS& Z,
                      float L, int nz, TCallBackTaglioTorsione* callback, TEstremiZone& out)
{
    if (n < 1)
        throw vantor::ERangeError("numero di conci");
    if (nz < ZoneDeiConfini(Z) || Z.size() > 2)
        throw vantor::ERangeError("numero di zone");
    const auto np = static_cast<std::size_t>(n) + 1;
    const float passo = L / static_cast<float>(n);
    out.Ascisse.resize(np);
    for (std::size_t i = 0; i < np; ++i)
        out.Ascisse[i] = passo * static_cast<float>(i);
    out.Ascisse[np - 1] = L;
    const auto nzz = static_cast<std::size_t>(nz);
    out.TC.assign(nzz, TAzione{});
    out.TD.assign(nzz, TAzione{});
    out.Min1.assign(nzz, 0.0f);
    out.Min2.assign(nzz, 0.0f);
    out.Min3.assign(nzz, 0.0f);
    for (int z = 0; z < ZoneDeiConfini(Z); ++z)
        out.Min1[z] = out.Min2[z] = out.Min3[z] = LimiteNonApplicabile;
    float x = 0.0f;
    for (std::size_t i = 0; i < np; ++i, x += passo) {
        const float xi = i + 1 == np ? L : x;
        int zone[2] = {-1, -1};
        if (Z.size() == 2) {
            zone[0] = xi <= Z[0] ? 0 : (xi < Z[1] ? 1 : 2);
        } else if (Z.size() == 1) {
            zone[0] = xi <= Z[0] ? 0 : 1;
        } else {
            zone[0] = 0;
        }
        for (int z : zone) {
            if (z < 0)
                continue;
            const auto zz = static_cast<std::size_t>(z);
            auto minimo = [&](TVettS& m, const TVettS& v) {
                if (i < v.size() && v[i] < m[zz])
                    m[zz] = v[i];
            };
            minimo(out.Min1, V1);
            minimo(out.Min2, V2);
            minimo(out.Min3, V3);
            for (int k : ComponentiZona) {
                const auto kk = static_cast<std::size_t>(k);
                if (i < FD.size() && std::fabs(FD[i][kk]) > std::fabs(out.TD[zz][kk]))
                    out.TD[zz][kk] = FD[i][kk];
                if (i < FC.size() && std::fabs(FC[i][kk]) > std::fabs(out.TC[zz][kk]))
                    out.TC[zz][kk] = FC[i][kk];
            }
        }
    }
    CompletaEstremiZoneConci(tipoElem, tipoSoll, n, out.UltimiPunti, out.PrimiPunti, out.TD, FD, Z, out.Ascisse, L,
                             nz, callback);
    // A zone's design shears and torsion include the values at its bounds:
    // the points alone miss up to one segment of the gradient next to a
    // bound (the middle zone of a beam would take the shear one segment
    // inside its start).
    if (FC.size() >= np) {
        TAzioniPunti bordi(nzz, TAzione{});
        for (int k : {3, 4, 5})
            ValoreZoneComponente(n, k, out.PrimiPunti, bordi, FC, Z, out.UltimiPunti, L);
        for (std::size_t z = 0; z < nzz; ++z)
            for (std::size_t k : {3u, 4u, 5u})
                if (std::fabs(bordi[z][k]) > std::fabs(out.TC[z][k]))
                    out.TC[z][k] = bordi[z][k];
    }
}

void EstremiZoneConciSomma(TCallBack_Elem tipoElem, TCallBack_Soll tipoSoll, int n, const TAzioniPunti& FC,
                           const TAzioniPunti& FD, const TVettS& V2, const TVettS& V3, const TVettS& Z, float L,
                           int nz, TCallBackTaglioTorsione* callback, TEstremiZone& out)
{
    TVettS V1(std::max(V2.size(), V3.size()), 0.0f);
    for (std::size_t i = 0; i < V1.size(); ++i)
        V1[i] = (i < V2.size() ? V2[i] : 0.0f) + (i < V3.size() ? V3[i] : 0.0f);
    EstremiZoneConci(tipoElem, tipoSoll, n, FC, FD, V1, V2, V3, Z, L, nz, callback, out);
}

// ---------------------------------------------------------------------------

namespace {

struct TAccorpa {
    TZoneRisultati& z;
    uint8_t flagResistenze;

    // A resistance meets the other zone's demand (a zero demand always).
    static bool Regge(const TVettS& res, const TVettS& act, std::size_t i, std::size_t j)
    {
        if (i >= res.size() || j >= act.size())
            return true;
        return !(act[j] > 0.0f) || res[i] >= act[j];
    }
    bool ZoneUguali(std::size_t i, std::size_t j) const
    {
        const bool uguali = std::fabs(z.Passi.at(i) - z.Passi.at(j)) <= 0.1f + 1e-4f;
        if (flagResistenze == 0 || !uguali)
            return uguali;
        return Regge(z.ResistenzaZone1, z.TaglioZone1, i, j) && Regge(z.ResistenzaZone1, z.TaglioZone1, j, i) &&
               Regge(z.ResistenzaZone2, z.TaglioZone2, i, j) && Regge(z.ResistenzaZone2, z.TaglioZone2, j, i) &&
               Regge(z.TerzoRes, z.Terzo, i, j) && Regge(z.TerzoRes, z.Terzo, j, i);
    }
    // The zone with the smallest ratio; on a tie the lower index.
    static std::size_t Debole(const TVettS& r, std::initializer_list<std::size_t> zone)
    {
        std::size_t migliore = *zone.begin();
        for (std::size_t k : zone)
            if (k < r.size() && migliore < r.size() && r[k] < r[migliore])
                migliore = k;
        return migliore;
    }
    // Every vector of a group takes the entries of the given zones.
    static void Scegli(std::initializer_list<TVettS*> gruppo, const std::vector<std::size_t>& indici,
                       std::size_t zone)
    {
        for (TVettS* v : gruppo) {
            if (v->size() < zone)
                continue;
            TVettS nuovo;
            for (std::size_t k : indici)
                nuovo.push_back((*v)[k]);
            *v = std::move(nuovo);
        }
    }
    void Gruppi(const std::vector<std::size_t>& g1, const std::vector<std::size_t>& g2,
                const std::vector<std::size_t>& g3, std::size_t zone)
    {
        Scegli({&z.CoeffZone1, &z.Valori, &z.TaglioZone1, &z.ResistenzaZone1}, g1, zone);
        Scegli({&z.CoeffZone2, &z.TaglioZone2, &z.ResistenzaZone2}, g2, zone);
        Scegli({&z.CoeffZone3, &z.Terzo, &z.TerzoRes}, g3, zone);
    }
};

} // namespace

void AccorpaZoneUguali(vantor::TNormativa norma, uint8_t interazione1, uint8_t interazione2, uint8_t flagResistenze,
                       TZoneRisultati& z)
{
    TAccorpa a{z, flagResistenze};
    const bool passoInterazione = (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) && interazione1 == 1 && interazione2 == 1;
    auto nz = [&] { return z.Passi.size(); };
    auto ok3 = [&] { return nz() == 3 && z.Lunghezze.size() >= 3 && z.Ascisse.size() >= 2; };
    if (ok3() && a.ZoneUguali(0, 1) && a.ZoneUguali(0, 2)) {
        const std::size_t w1 = TAccorpa::Debole(z.CoeffZone1, {0, 1, 2}), w2 = TAccorpa::Debole(z.CoeffZone2, {0, 1, 2}),
                          w3 = TAccorpa::Debole(z.CoeffZone3, {0, 1, 2}), w4 = TAccorpa::Debole(z.CoeffZone4, {0, 1, 2});
        a.Gruppi({w1}, {w2}, {w3}, 3);
        TAccorpa::Scegli({&z.CoeffZone4}, {passoInterazione ? w4 : 0}, 3);
        TAccorpa::Scegli({&z.Extra1, &z.Extra2}, {passoInterazione ? w4 : w3}, 3);
        z.Passi = {z.Passi[0]};
        z.Lunghezze = {z.Lunghezze[0] + z.Lunghezze[1] + z.Lunghezze[2]};
        z.Ascisse.clear();
    }
    if (ok3() && a.ZoneUguali(0, 1) && !a.ZoneUguali(0, 2)) {
        const std::size_t w1 = TAccorpa::Debole(z.CoeffZone1, {0, 1}), w2 = TAccorpa::Debole(z.CoeffZone2, {0, 1}),
                          w3 = TAccorpa::Debole(z.CoeffZone3, {0, 1}), w4 = TAccorpa::Debole(z.CoeffZone4, {0, 1});
        a.Gruppi({w1, 2}, {w2, 2}, {w3, 2}, 3);
        TAccorpa::Scegli({&z.CoeffZone4}, {passoInterazione ? w4 : 0, 2}, 3);
        TAccorpa::Scegli({&z.Extra1, &z.Extra2}, {passoInterazione ? w4 : w3, 2}, 3);
        z.Passi = {z.Passi[0], z.Passi[2]};
        z.Lunghezze = {z.Lunghezze[0] + z.Lunghezze[1], z.Lunghezze[2]};
        z.Ascisse = {z.Ascisse[1]};
    }
    if (ok3() && a.ZoneUguali(1, 2) && !a.ZoneUguali(0, 2)) {
        const std::size_t w1 = TAccorpa::Debole(z.CoeffZone1, {1, 2}), w2 = TAccorpa::Debole(z.CoeffZone2, {1, 2}),
                          w3 = TAccorpa::Debole(z.CoeffZone3, {1, 2});
        a.Gruppi({0, w1}, {0, w2}, {0, w3}, 3);
        TAccorpa::Scegli({&z.CoeffZone4}, {0, 1}, 3);
        TAccorpa::Scegli({&z.Extra1, &z.Extra2}, {0, w1}, 3);
        z.Passi = {z.Passi[0], z.Passi[1]};
        z.Lunghezze = {z.Lunghezze[0], z.Lunghezze[1] + z.Lunghezze[2]};
        z.Ascisse = {z.Ascisse[0]};
    }
    if (nz() == 2 && z.Lunghezze.size() >= 2 && a.ZoneUguali(0, 1)) {
        const std::size_t w1 = TAccorpa::Debole(z.CoeffZone1, {0, 1}), w2 = TAccorpa::Debole(z.CoeffZone2, {0, 1}),
                          w3 = TAccorpa::Debole(z.CoeffZone3, {0, 1});
        a.Gruppi({w1}, {w2}, {w3}, 2);
        TAccorpa::Scegli({&z.CoeffZone4}, {0}, 2);
        TAccorpa::Scegli({&z.Extra1, &z.Extra2}, {w3}, 2);
        z.Passi = {z.Passi[0]};
        z.Lunghezze = {z.Lunghezze[0] + z.Lunghezze[1]};
        z.Ascisse.clear();
    }
}

} // namespace checks
