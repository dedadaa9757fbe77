#include "checks/sections/UFerriRilevati.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/vantor/Errori.h"

namespace checks {

bool LeggiFerriRilevati(const nubrel::TInputMovra& m, int piano, int num, TFerriRilevati& out)
{
    out = TFerriRilevati{};
    checkdata::TFerriAsta f;
    if (!checkdata::LeggiArmatureAsta(m, piano, num, 0, f))
        return false;
    // A record that does not say its count: up to its last group holding bars.
    int ultima = std::min<int>(f.Get<uint8_t>(4), 10);
    if (ultima <= 0)
        for (int g = 1; g <= 10; ++g)
            if (f.NumBarre(g) > 0)
                ultima = g;
    for (int g = 1; g <= std::max(ultima, 1); ++g) {
        auto& v = out.Sezioni.emplace_back();
        const int nb = std::min<int>(f.NumBarre(g), 100);
        for (int i = 1; i <= nb; ++i)
            if (const auto q = f.Barra(g, i); q.diametro > 0)
                v.push_back(q);
    }
    out.Barre = out.Sezioni.front();
    out.Copriferro = f.Get<float>(5);
    out.DiamStaffe = f.Get<uint8_t>(9);
    out.PassoStaffe = f.Get<float>(10);
    out.BracciY = f.Get<uint8_t>(14);
    out.BracciZ = f.Get<uint8_t>(15);
    out.Acciaio = f.Get<uint8_t>(16);
    return true;
}

bool LeggiFerriRilevatiElemento(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste, TFerriRilevati& out)
{
    out = TFerriRilevati{};
    // A record naming its member by the global number alone (members count
    // from 1 on their storey) has no rebar input to read.
    return aste.Conta() >= 1 && aste.Id[1].LocNum >= 1 &&
           LeggiFerriRilevati(m, aste.Id[1].LocPia, aste.Id[1].LocNum, out);
}

void TGruppiFerriRilevati::TGruppo::Aggiungi(uint8_t d)
{
    DiamMin = Num == 0 ? d : std::min(DiamMin, d);
    DiamMax = std::max(DiamMax, d);
    ++Num;
}

TGruppiFerriRilevati GruppiFerriRilevati(const std::vector<checkdata::TFerriAsta::TBarra>& b)
{
    TGruppiFerriRilevati g;
    if (b.empty())
        return g;
    g.x0 = g.y0 = 1e30f, g.x1 = g.y1 = -1e30f;
    for (const auto& q : b)
        g.x0 = std::min(g.x0, q.x), g.x1 = std::max(g.x1, q.x), g.y0 = std::min(g.y0, q.y), g.y1 = std::max(g.y1, q.y);
    for (const auto& q : b) {
        const float dx = std::min(q.x - g.x0, g.x1 - q.x), dy = std::min(q.y - g.y0, g.y1 - q.y);
        if (dx < 0.5f && dy < 0.5f)
            g.Angoli.Aggiungi(q.diametro);
        else if (dy <= dx) // nearer a face along the width: bottom or top
            (q.y - g.y0 < g.y1 - q.y ? g.Inf : g.Sup).Aggiungi(q.diametro);
        else
            (q.x - g.x0 < g.x1 - q.x ? g.Sx : g.Dx).Aggiungi(q.diametro);
    }
    return g;
}

TArmInSezTrasv FacceFerriRilevati(const TGruppiFerriRilevati& g)
{
    TArmInSezTrasv a;
    a.NumFerriA1 = static_cast<uint8_t>(std::min(g.Angoli.Num, 255));
    a.DiamA1 = g.Angoli.DiamMax;
    a.NumFerriContInf = g.Inf.Num;
    a.NumFerriContSup = g.Sup.Num;
    a.DiamCont = std::max(g.Inf.DiamMax, g.Sup.DiamMax);
    a.NumFerriCD = g.Sx.Num;
    a.NumFerriEF = g.Dx.Num;
    a.DiamLaterali = std::max(g.Sx.DiamMax, g.Dx.DiamMax);
    return a;
}

namespace {

// The least diameter of the groups that hold bars.
uint8_t DiamMinGruppi(const TGruppiFerriRilevati::TGruppo& a, const TGruppiFerriRilevati::TGruppo& b)
{
    if (a.Num == 0)
        return b.DiamMin;
    if (b.Num == 0)
        return a.DiamMin;
    return std::min(a.DiamMin, b.DiamMin);
}

} // namespace

TArmInSezTrasv ColonnaDaFerriRilevati(const TFerriRilevati& f, bool circolare, float b, float h,
                                      const std::string& chi, TGruppiFerriRilevati* gruppi)
{
    const std::string cosa = "Armature rilevate " + chi + ": ";
    if (f.Barre.empty())
        throw vantor::EMovra(cosa + "nessuna barra longitudinale inserita");
    if (!(b > 0) || (!circolare && !(h > 0)))
        throw vantor::EMovra(cosa + "dimensioni della sezione non valide");
    constexpr float tol = 0.05f; // cm
    for (const auto& q : f.Barre) {
        const float r = q.diametro / 20.0f;
        const bool dentro = circolare ? std::hypot(q.x - b / 2, q.y - b / 2) + r <= b / 2 + tol
                                      : q.x - r >= -tol && q.x + r <= b + tol && q.y - r >= -tol && q.y + r <= h + tol;
        if (!dentro)
        {
            char t[96];
            std::snprintf(t, sizeof t, "la barra %.0f mm in (%.1f; %.1f) cm esce dalla sezione %.0f x %.0f cm",
                          static_cast<double>(q.diametro), static_cast<double>(q.x), static_cast<double>(q.y),
                          static_cast<double>(b), static_cast<double>(circolare ? b : h));
            throw vantor::EMovra(cosa + t);
        }
    }
    TArmInSezTrasv a;
    if (circolare) {
        uint8_t d = 255;
        for (const auto& q : f.Barre)
            d = std::min(d, q.diametro);
        a.NumFerriA1 = static_cast<uint8_t>(std::min<std::size_t>(f.Barre.size(), 255));
        a.DiamA1 = d;
        return a;
    }
    const auto g = GruppiFerriRilevati(f.Barre);
    if (g.Angoli.Num != 4)
        throw vantor::EMovra(cosa + "la sezione rettangolare richiede una barra in ciascuno dei quattro spigoli (" +
                             std::to_string(g.Angoli.Num) + " trovate)");
    a.NumFerriA1 = 4;
    a.DiamA1 = g.Angoli.DiamMin;
    a.NumFerriContInf = a.NumFerriContSup = std::min(g.Inf.Num, g.Sup.Num);
    a.DiamCont = a.NumFerriContInf > 0 ? DiamMinGruppi(g.Inf, g.Sup) : 0;
    a.NumFerriCD = 2 * std::min(g.Sx.Num, g.Dx.Num);
    a.DiamLaterali = a.NumFerriCD > 0 ? DiamMinGruppi(g.Sx, g.Dx) : 0;
    if (gruppi)
        *gruppi = g;
    return a;
}

TFacceTraveRilevate FacceTraveDaFerriRilevati(const std::vector<checkdata::TFerriAsta::TBarra>& barre, float b,
                                              float h, const std::string& chi)
{
    const std::string cosa = "Armature rilevate " + chi + ": ";
    if (!(h > 0))
        throw vantor::EMovra(cosa + "altezza della sezione non valida");
    constexpr float tol = 0.05f; // cm
    TFacceTraveRilevate r;
    float yMin = 1e30f, yMax = -1e30f;
    for (const auto& q : barre) {
        const float rr = q.diametro / 20.0f;
        if (q.y - rr < -tol || q.y + rr > h + tol || (b > 0 && (q.x - rr < -tol || q.x + rr > b + tol))) {
            char t[96];
            std::snprintf(t, sizeof t, "la barra %.0f mm in (%.1f; %.1f) cm esce dalla sezione",
                          static_cast<double>(q.diametro), static_cast<double>(q.x),
                          static_cast<double>(q.y));
            throw vantor::EMovra(cosa + t);
        }
        yMin = std::min(yMin, q.y), yMax = std::max(yMax, q.y);
    }
    // A face's bars: those within a bar's diameter (at least 1 cm) of its
    // outermost layer; the bars between the faces (side bars) are left out
    // of the bending, on the safe side. Each face's axis is taken at its
    // innermost bar of them, the shorter lever arm.
    float dInf = 1e9f, dSup = 1e9f, yInf = 0, ySup = h;
    for (const auto& q : barre) {
        const float banda = std::max(1.0f, q.diametro / 10.0f);
        if (q.y <= yMin + banda && q.y < h / 2) {
            ++r.NInf, dInf = std::min<float>(dInf, q.diametro), yInf = std::max(yInf, q.y);
        } else if (q.y >= yMax - banda && q.y > h / 2) {
            ++r.NSup, dSup = std::min<float>(dSup, q.diametro), ySup = std::min(ySup, q.y);
        }
    }
    if (r.NInf == 0 || r.NSup == 0)
        throw vantor::EMovra(cosa + "nessuna barra sulla faccia " + (r.NInf == 0 ? "inferiore" : "superiore"));
    r.DiamInf = dInf, r.DiamSup = dSup;
    r.AsseInf = yInf;
    r.AsseSup = h - ySup;
    return r;
}

float AsseColonnaFerriRilevati(const TFerriRilevati& f, bool circolare, float b, float h,
                               const TGruppiFerriRilevati& g)
{
    if (circolare) {
        float asse = 0;
        for (const auto& q : f.Barre)
            asse = std::max(asse, b / 2 - std::hypot(q.x - b / 2, q.y - b / 2));
        return asse;
    }
    return std::max({g.x0, g.y0, b - g.x1, h - g.y1});
}

float CopriferroColonnaFerriRilevati(const TFerriRilevati& f, float asse, float diamAngoli)
{
    return std::max(0.0f, asse - f.DiamStaffe / 10.0f - diamAngoli / 20.0f);
}

} // namespace checks
