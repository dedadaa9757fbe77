#include "checks/UAllineaFerriAppoggio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace checks {

namespace {

bool afAccoppiabile(const TSezioneAppoggio& s, std::size_t i)
{
    return !s.Escluso[i] && (s.Ferri[i].Tipo == 4 || s.Ferri[i].Tipo == 7);
}

// Each free bar of B takes the nearest free bar of A within the tolerance.
void MatriceDistanzeFerri(TSezioneAppoggio& b, TSezioneAppoggio& a, float tolleranza)
{
    const float maxS = std::numeric_limits<float>::max();
    std::vector<std::vector<float>> d(b.Ferri.size(), std::vector<float>(a.Ferri.size(), maxS));
    for (std::size_t i = 0; i < b.Ferri.size(); ++i)
        for (std::size_t j = 0; j < a.Ferri.size(); ++j)
            if (afAccoppiabile(b, i) && afAccoppiabile(a, j))
                d[i][j] = std::hypot(b.Ferri[i].X - a.Ferri[j].X, b.Ferri[i].Y - a.Ferri[j].Y);
    for (std::size_t i = 0; i < b.Ferri.size(); ++i) {
        if (b.Coppia[i] >= 0 || !afAccoppiabile(b, i))
            continue;
        int migliore = -1;
        float dm = maxS;
        for (std::size_t j = 0; j < a.Ferri.size(); ++j)
            if (a.Coppia[j] < 0 && afAccoppiabile(a, j) && d[i][j] < dm) {
                dm = d[i][j];
                migliore = static_cast<int>(j);
            }
        if (migliore >= 0 && dm <= tolleranza) {
            b.Coppia[i] = migliore;
            a.Coppia[static_cast<std::size_t>(migliore)] = static_cast<int>(i);
        }
    }
}

// Paired bars of the face made changeable, as many as the face allows.
void RiclassificaFerriEccedenti(TSezioneAppoggio& s)
{
    int sup = s.CambiabiliSup, inf = s.CambiabiliInf;
    for (auto& [conta, sopra] : {std::pair<int*, bool>{&sup, true}, std::pair<int*, bool>{&inf, false}})
        for (std::size_t i = 0; i < s.Ferri.size() && *conta > 0; ++i) {
            auto& f = s.Ferri[i];
            const bool lato = sopra ? f.Y > s.YRif : f.Y < s.YRif;
            if (lato && s.Coppia[i] >= 0 && f.Tipo == 4) {
                f.Tipo = 7;
                --*conta;
            }
        }
}

} // namespace

void TSezioneAppoggio::Prepara()
{
    Coppia.assign(Ferri.size(), -1);
    Escluso.assign(Ferri.size(), false);
    for (std::size_t i = 0; i < Ferri.size(); ++i)
        Escluso[i] = Ferri[i].Tipo >= 1 && Ferri[i].Tipo <= 3;
}

void AccoppiaFerriSezioni(TSezioneAppoggio& b, TSezioneAppoggio& a, float tolleranza, bool copiaPosizione,
                          bool& modificataB, bool& modificataA)
{
    if (b.Coppia.size() != b.Ferri.size())
        b.Prepara();
    if (a.Coppia.size() != a.Ferri.size())
        a.Prepara();
    MatriceDistanzeFerri(b, a, tolleranza);
    RiclassificaFerriEccedenti(b);
    RiclassificaFerriEccedenti(a);
    for (std::size_t i = 0; i < b.Ferri.size(); ++i) {
        const int j = b.Coppia[i];
        if (j < 0 || b.Escluso[i] || b.Ferri[i].Diam != a.Ferri[static_cast<std::size_t>(j)].Diam)
            continue;
        b.Escluso[i] = a.Escluso[static_cast<std::size_t>(j)] = true;
    }
    for (std::size_t i = 0; i < b.Ferri.size(); ++i) {
        const int j = b.Coppia[i];
        if (j < 0 || b.Escluso[i])
            continue;
        auto& fb = b.Ferri[i];
        auto& fa = a.Ferri[static_cast<std::size_t>(j)];
        // A bar only grows to its partner's diameter, and only a changeable one.
        if (fb.Diam < fa.Diam && fb.Tipo == 7) {
            fb.Diam = fa.Diam;
            if (copiaPosizione)
                fb.X = fa.X, fb.Y = fa.Y;
            modificataB = true;
        } else if (fa.Diam < fb.Diam && fa.Tipo == 7) {
            fa.Diam = fb.Diam;
            if (copiaPosizione)
                fa.X = fb.X, fa.Y = fb.Y;
            modificataA = true;
        } else
            continue;
        b.Escluso[i] = a.Escluso[static_cast<std::size_t>(j)] = true;
    }
}

void LimitaFerriSezione(TArmSezione& s, int32_t& limiteSup, int32_t& limiteInf, int32_t diamSup, int32_t diamInf)
{
    if (limiteSup >= s.NumFerriContSup)
        limiteSup = 1000;
    if (limiteInf >= s.NumFerriContInf)
        limiteInf = 1000;
    if (limiteSup < s.NumFerriContSup && limiteSup > 0 && diamSup > 0) {
        s.NumFerriAggSup = s.NumFerriContSup - limiteSup;
        s.DiamAgg = diamSup;
        s.NumFerriContSup = limiteSup;
    }
    if (limiteInf < s.NumFerriContInf && limiteInf > 0 && diamInf > 0) {
        s.NumFerriAggInf = s.NumFerriContInf - limiteInf;
        s.DiamAgg = diamInf;
        s.NumFerriContInf = limiteInf;
    }
}

void LimitaFerriCampata(const TSezioneAppoggio& lato, std::vector<TArmSezione*>& sezioni)
{
    int32_t sup = 0, inf = 0, diamSup = 0, diamInf = 0;
    for (const auto& f : lato.Ferri) {
        if (f.Tipo != 7 || f.Diam == lato.DiamRif)
            continue;
        if (f.Y > lato.YRif) {
            ++sup;
            diamSup = static_cast<int32_t>(f.Diam);
        } else {
            ++inf;
            diamInf = static_cast<int32_t>(f.Diam);
        }
    }
    int32_t limSup = lato.NumSup - sup, limInf = lato.NumInf - inf;
    for (auto* s : sezioni)
        if (s)
            LimitaFerriSezione(*s, limSup, limInf, diamSup, diamInf);
}

void CentraSezioneAppoggio(TSezioneAppoggio& s, vantor::TVetPointS& contorno, float offset)
{
    const float grande = std::numeric_limits<float>::max();
    float xMin = grande, xMax = -grande, yMin = grande, yMax = -grande;
    auto estendi = [&](float x, float y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (const auto& q : contorno)
        estendi(q.X, q.Y);
    for (const auto& f : s.Ferri)
        estendi(f.X, f.Y);
    if (xMin > xMax)
        return; // nothing to place
    const float dx = -(xMin + xMax) / 2 + offset, dy = -yMax;
    for (auto& q : contorno) {
        q.X += dx;
        q.Y += dy;
    }
    for (auto& f : s.Ferri) {
        f.X += dx;
        f.Y += dy;
    }
    s.YRif = (yMax - yMin) / 2 + dy;
}

void ContaFerriCambiabili(const std::vector<std::vector<TArmSezione>>& sezioni, const TArmSezione& S,
                          int32_t& cambiabiliSup, int32_t& cambiabiliInf)
{
    cambiabiliSup = cambiabiliInf = 0;
    if (sezioni.empty() || sezioni.front().empty())
        return;
    const auto& ultimo = sezioni.back();
    const std::size_t kFine = sezioni.front().size() - 1;
    if (kFine >= ultimo.size())
        throw std::out_of_range("Sezione di verifica oltre quelle dell'ultima asta della campata");
    const int32_t E = std::max(sezioni.front().front().NumFerriContInf, ultimo[kFine].NumFerriContInf);
    int32_t eccesso = 0;
    for (const auto& asta : sezioni)
        for (const auto& x : asta)
            eccesso = std::max(eccesso, x.NumFerriContInf - E);
    for (const auto& asta : sezioni)
        for (const auto& x : asta) {
            cambiabiliSup = std::max(cambiabiliSup, S.NumFerriContSup - eccesso - x.NumFerriContSup);
            cambiabiliInf = std::max(cambiabiliInf, S.NumFerriContInf - x.NumFerriContInf);
        }
}

} // namespace checks
