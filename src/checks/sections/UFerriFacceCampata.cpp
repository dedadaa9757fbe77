#include "checks/sections/UFerriFacceCampata.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "checks/sections/UArmInSezTrasv.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

using PFacce = checkdata::TCampataPreFleSLU;
constexpr std::size_t FfcAreaSup = 4, FfcAreaInf = 8, FfcCopriferro = 12, FfcOrigine = 16;
constexpr int FfcMaxElementi = 101, FfcMaxSezioni = 9;

uint8_t* FfcRecord(const PFacce& pf, std::size_t e, std::size_t s)
{
    return pf.data() + PFacce::SezioniEx + 96 * (FfcMaxSezioni * e + s);
}

float FfcFloat(const uint8_t* p, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, p + off, sizeof v);
    return std::isfinite(v) ? v : 0.0f;
}

TFerriFacceSezione FfcLeggi(const uint8_t* p)
{
    const auto a = TArmInSezTrasv::Leggi(p);
    TFerriFacceSezione f;
    f.NumSup = a.NumFerriA2;
    f.DiamSup = a.DiamA2;
    f.NumInf = a.NumFerriA1;
    f.DiamInf = a.DiamA1;
    f.AreaSup = FfcFloat(p, FfcAreaSup);
    f.AreaInf = FfcFloat(p, FfcAreaInf);
    f.Copriferro = FfcFloat(p, FfcCopriferro);
    f.Origine = p[FfcOrigine] == 1   ? TOrigineFerriFacce::Progettate
                : p[FfcOrigine] == 2 ? TOrigineFerriFacce::Posate
                                     : TOrigineFerriFacce::Date;
    // An older record keeps no areas: they follow from the bars.
    if (f.AreaSup <= 0)
        f.AreaSup = AreaFerriFaccia(f.NumSup, f.DiamSup);
    if (f.AreaInf <= 0)
        f.AreaInf = AreaFerriFaccia(f.NumInf, f.DiamInf);
    return f;
}

// One section's bars of the two faces into its record.
void ScriviFerriFacceSezione(uint8_t* p, const TFerriFacceSezione& f)
{
    auto a = TArmInSezTrasv::Leggi(p);
    a.NumFerriA2 = static_cast<uint8_t>(std::clamp(f.NumSup, 0, 255));
    a.DiamA2 = f.DiamSup;
    a.NumFerriA1 = static_cast<uint8_t>(std::clamp(f.NumInf, 0, 255));
    a.DiamA1 = f.DiamInf;
    a.Scrivi(p);
    std::memcpy(p + FfcAreaSup, &f.AreaSup, 4);
    std::memcpy(p + FfcAreaInf, &f.AreaInf, 4);
    std::memcpy(p + FfcCopriferro, &f.Copriferro, 4);
    p[FfcOrigine] = static_cast<uint8_t>(f.Origine);
}

} // namespace

bool FerriFacceProgettate(const uint8_t* record) { return record[FfcOrigine] == 1 || record[FfcOrigine] == 2; }

float AreaFerriFaccia(int32_t n, float diam)
{
    return n > 0 && diam > 0 ? static_cast<float>(n * std::numbers::pi * diam * diam / 400.0) : 0.0f;
}

void ScriviFerriFacceCampata(checkdata::TCampata& c, const std::vector<int>& sezioniPerElemento,
                             const std::vector<TFerriFacceSezione>& sezioni, const std::size_t (&scelte)[3])
{
    const auto pf = c.Mat_CA.PreFle(0);
    std::size_t totale = 0;
    if (sezioniPerElemento.empty() || sezioniPerElemento.size() > FfcMaxElementi)
        throw vantor::EMovra("Campata con " + std::to_string(sezioniPerElemento.size()) +
                             " elementi di verifica: le armature si registrano per 1-101 elementi");
    int massimo = 0;
    for (int n : sezioniPerElemento) {
        if (n < 1 || n > FfcMaxSezioni)
            throw vantor::EMovra("Elemento di verifica con " + std::to_string(n) +
                                 " sezioni: le armature si registrano per 1-9 sezioni");
        massimo = std::max(massimo, n);
        totale += static_cast<std::size_t>(n);
    }
    if (totale != sezioni.size())
        throw vantor::EMovra("Armature di " + std::to_string(sezioni.size()) + " sezioni per " +
                             std::to_string(totale) + " sezioni di verifica");
    // Every element with the same number of sections: the bar list spreads
    // them evenly over each element (a shorter element repeats its last).
    pf.SetB(PFacce::NumElemVer, static_cast<uint8_t>(sezioniPerElemento.size()));
    pf.SetB(PFacce::NumSezPerElemVer, static_cast<uint8_t>(massimo));
    std::vector<std::pair<uint8_t, uint8_t>> posto(totale);
    std::size_t k = 0;
    for (std::size_t e = 0; e < sezioniPerElemento.size(); ++e) {
        const int n = sezioniPerElemento[e];
        for (int s = 0; s < massimo; ++s) {
            const int sorgente = std::min(s, n - 1);
            const auto& f = sezioni[k + static_cast<std::size_t>(sorgente)];
            if (s < n)
                posto[k + static_cast<std::size_t>(s)] = {static_cast<uint8_t>(e + 1), static_cast<uint8_t>(s + 1)};
            uint8_t* p = FfcRecord(pf, e, static_cast<std::size_t>(s));
            ScriviFerriFacceSezione(p, f);
        }
        k += static_cast<std::size_t>(n);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [e, s] = scelte[i] < posto.size() ? posto[scelte[i]] : std::pair<uint8_t, uint8_t>{0, 0};
        pf.SetB(PFacce::Sez_Id + 2 * i, e);
        pf.SetB(PFacce::Sez_Id + 2 * i + 1, s);
    }
}

void AggiornaFerriFacceCampata(checkdata::TCampata& c, const std::vector<std::vector<TFerriFacceSezione>>& tab)
{
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t ne = std::min<std::size_t>(tab.size(), pf.B(PFacce::NumElemVer));
    const std::size_t ns = std::min<std::size_t>(pf.B(PFacce::NumSezPerElemVer), FfcMaxSezioni);
    for (std::size_t e = 0; e < ne && e < FfcMaxElementi; ++e)
        for (std::size_t s = 0; s < ns && s < tab[e].size(); ++s) {
            const auto& f = tab[e][s];
            uint8_t* p = FfcRecord(pf, e, s);
            ScriviFerriFacceSezione(p, f);
        }
}

std::vector<std::vector<TFerriFacceSezione>> LeggiFerriFacceCampata(const checkdata::TCampata& c)
{
    const auto pf = c.Mat_CA.PreFle(0);
    const int ne = std::min<int>(pf.B(PFacce::NumElemVer), FfcMaxElementi);
    const int ns = std::min<int>(pf.B(PFacce::NumSezPerElemVer), FfcMaxSezioni);
    std::vector<std::vector<TFerriFacceSezione>> r;
    for (int e = 0; e < ne; ++e) {
        r.emplace_back();
        for (int s = 0; s < ns; ++s)
            r.back().push_back(FfcLeggi(FfcRecord(pf, static_cast<std::size_t>(e), static_cast<std::size_t>(s))));
    }
    return r;
}

std::optional<TFerriFacceSezione> FerriFacceEntrataCampata(const checkdata::TCampata& c, int k)
{
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    const auto pf = c.Mat_CA.PreFle(0);
    const int e = pf.B(PFacce::Sez_Id + 2 * static_cast<std::size_t>(k));
    const int s = pf.B(PFacce::Sez_Id + 2 * static_cast<std::size_t>(k) + 1);
    std::optional<TFerriFacceSezione> f;
    if (e >= 1 && e <= FfcMaxElementi && s >= 1 && s <= FfcMaxSezioni)
        f = FfcLeggi(FfcRecord(pf, static_cast<std::size_t>(e - 1), static_cast<std::size_t>(s - 1)));
    else if (pf.Bool(PFacce::Eseguita))
        // An older run kept no section numbers: the bars the user gave
        // for the whole span, if any.
        f = FfcLeggi(FfcRecord(pf, 0, 0));
    if (f && (f->NumSup <= 0 || f->DiamSup == 0 || f->NumInf <= 0 || f->DiamInf == 0))
        f.reset();
    return f;
}

uint8_t DiametroFerriStaffeCampata(const checkdata::TCampata& c)
{
    uint8_t d = 0;
    for (const auto& e : LeggiFerriFacceCampata(c))
        for (const auto& s : e) {
            if (s.NumSup > 0)
                d = std::max(d, s.DiamSup);
            if (s.NumInf > 0)
                d = std::max(d, s.DiamInf);
        }
    return d;
}

std::optional<std::pair<int, int>> PosizioneEntrataCampata(const checkdata::TCampata& c, int k)
{
    if (k < 0 || k > 2)
        vantor::LanciaRangeError(k, 0, 2);
    const auto pf = c.Mat_CA.PreFle(0);
    const int e = pf.B(PFacce::Sez_Id + 2 * static_cast<std::size_t>(k));
    const int s = pf.B(PFacce::Sez_Id + 2 * static_cast<std::size_t>(k) + 1);
    if (e >= 1 && e <= FfcMaxElementi && s >= 1 && s <= FfcMaxSezioni)
        return std::pair<int, int>{e - 1, s - 1};
    return std::nullopt;
}

} // namespace checks
