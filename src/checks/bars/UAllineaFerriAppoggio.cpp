/*
 * Makes the longitudinal bars of two beam spans agree where they meet at a support.
 * AllineaFerriNodoTravata builds one section per side, from bars put in by the user or from the
 * stored counts, centres both in a common plane and pairs their bars twice, first closely and then
 * more loosely. The pairing state lives in each TSezioneAppoggio, so the second pass goes on from
 * the first. Bars that grew to their partner's diameter are then counted, and if the update is
 * asked the counts of the check sections are cut and written straight back into the span's record
 * bytes.
 */
#include "checks/bars/UAllineaFerriAppoggio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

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
    // Bars of b choose in index order and a bar once taken is gone. With tolerance 5, b bars at x
    // = 0 and 3 and one a bar at x = 2, the first takes it at distance 2 and the second stays
    // alone.
    for (std::size_t i = 0; i < b.Ferri.size(); ++i) {
        // A partner from an earlier, tighter pass is kept.
        if (b.Coppia[i] >= 0 || !afAccoppiabile(b, i))
            continue;
        int migliore = -1;
        float dm = maxS;
        for (std::size_t j = 0; j < a.Ferri.size(); ++j)
            if (a.Coppia[j] < 0 && afAccoppiabile(a, j) && d[i][j] < dm) {
                dm = d[i][j];
                migliore = static_cast<int>(j);
            }
        // The tolerance is tested on the nearest free bar only; both sides record each other's
        // index, so Coppia stays symmetric.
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

// Must run after Ferri is filled, as both lists take their length from it; a later change in the
// number of bars makes AccoppiaFerriSezioni run it again and forget the pairs.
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
    // Equal lengths mean the side is already prepared, and its pairs and settled bars carry over;
    // that is what lets the 5 cm pass follow the 2 cm one.
    if (b.Coppia.size() != b.Ferri.size())
        b.Prepara();
    if (a.Coppia.size() != a.Ferri.size())
        a.Prepara();
    MatriceDistanzeFerri(b, a, tolleranza);
    // Needs the pairs, since only paired bars are made changeable, and must come before the
    // diameters are compared, which looks for kind 7.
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
        // Say fb is 16 and fa 20: with fb of kind 7 it becomes 20 and b's span is marked; with fb
        // of kind 4 nothing changes and the pair stays open, even if fa is of kind 7.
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

// The limits are in and out values carried from section to section. With limiteSup 3, a section of
// 5 upper bars becomes 3 continuous and 2 added, and the next, of 3, sets the limit to 1000, which
// in effect ends the cutting for the sections after it.
void LimitaFerriSezione(TArmSezione& s, int32_t& limiteSup, int32_t& limiteInf, int32_t diamSup, int32_t diamInf)
{
    if (limiteSup >= s.NumFerriContSup)
        limiteSup = 1000;
    if (limiteInf >= s.NumFerriContInf)
        limiteInf = 1000;
    // A limit of 0 or less, or no diameter for the bars that stop, leaves the face uncut.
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

// Bars of kind 7 with a diameter other than DiamRif count as not running through. With NumSup 5
// and two such bars above YRif the upper limit is 3; the diameter handed on is that of the last
// one found.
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
    // Top to y = 0 and middle to x = offset. A 30 x 50 outline from the origin with offset 0 moves
    // by dx = -15 and dy = -50, and YRif becomes 25 - 50 = -25.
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
    // The section number comes from the first member but is used on the last, so a last member
    // with fewer sections raises the error below.
    const std::size_t kFine = sezioni.front().size() - 1;
    if (kFine >= ultimo.size())
        throw std::out_of_range("Sezione di verifica oltre quelle dell'ultima asta della campata");
    // With lower counts 4, 6, 4 the ends give E = 4 and the excess is 2. If S has 5 upper bars and
    // the middle section 2, that section allows 5 - 2 - 2 = 1 changeable upper bar.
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

namespace {

using checkdata::TCampataPreFleSLU;

int afNumMembri(const checkdata::TCampata& c)
{
    if (c.Mat_CA.Norm.GetBoolean(checkdata::TCampata_Mat_CA::RiduzioneSezioni))
        return 1;
    const int n = c.Aste.Conta();
    if (n < 1 || n > 101)
        vantor::LanciaRangeError(n, 1, 101);
    return n;
}

// Check sections of a member: its own count, else the count the checks wrote.
int afNumSezioni(const checkdata::TCampata& c, int membro)
{
    // Member numbers start at 1 and index NSez directly; a value outside 1 to 9 gives way to the
    // count stored in the record.
    int ns = membro >= 1 && membro < static_cast<int>(c.Aste.NSez.size()) ? c.Aste.NSez[static_cast<std::size_t>(membro)]
                                                                         : 0;
    if (ns < 1 || ns > 9)
        ns = c.Mat_CA.PreFle(0).B(TCampataPreFleSLU::NumSezPerElemVer);
    return std::clamp(ns, 1, 9);
}

// Points into the span's own record, so writing through it changes the span. Sections take 96
// bytes, nine to a member: member 2, section 3 lies 96 * (9 * 1 + 2) = 1056 bytes past SezioniEx.
uint8_t* afSezione(checkdata::TCampata& c, int membro, int sez)
{
    if (membro < 1 || membro > 101)
        vantor::LanciaRangeError(membro, 1, 101);
    if (sez < 1 || sez > 9)
        vantor::LanciaRangeError(sez, 1, 9);
    return c.Mat_CA.PreFle(0).data() + TCampataPreFleSLU::SezioniEx +
           96 * (9 * static_cast<std::size_t>(membro - 1) + static_cast<std::size_t>(sez - 1));
}

TArmSezione afArm(const TArmInSezTrasv& a)
{
    // Positional: the order must follow the fields of TArmSezione, lower before upper.
    return {a.NumFerriContInf, a.NumFerriContSup, a.NumFerriAggInf, a.NumFerriAggSup, a.DiamAgg};
}

// The member and section of a span at the support, and whether that is its
// first section.
struct TSezSupporto {
    int Membro = 1, Sez = 1;
    // A span of one member with one section has the same section at both ends, so its end counts
    // as the start too; with a single section the direction makes no difference.
    bool Inizio() const { return Membro == 1 && Sez == 1; }
};

TSezSupporto afSupporto(const checkdata::TCampata& c, bool allaFine)
{
    if (!allaFine)
        return {};
    const int m = afNumMembri(c);
    return {m, afNumSezioni(c, m)};
}

TSezioneAppoggio PreparaSezioneAppoggio(const nubrel::TInputMovra& modello, checkdata::TCampata& c,
                                          TSezSupporto s, float offset)
{
    const auto arm = TArmInSezTrasv::Leggi(afSezione(c, s.Membro, s.Sez));
    const auto& tip = modello.EditorTipologie.Tipologia(c.Tipologia);
    vantor::TVetPointS contorno;
    TSezioneAppoggio sez;
    // An existing building: the bars the user put in, where the member has some.
    std::vector<checkdata::TPuntoFerro> pos;
    std::vector<float> diam;
    if (modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
            nubrel::TTipoCalcoloIndicatore::Progetto &&
        s.Membro < static_cast<int>(c.Aste.Id.size())) {
        checkdata::TFerriAsta f;
        const auto& id = c.Aste.Id[static_cast<std::size_t>(s.Membro)];
        if (checkdata::LeggiArmatureAsta(modello, id.LocPia, id.LocNum, 0, f)) {
            const auto pf = c.Mat_CA.PreFle(0);
            const std::size_t k = 9 * static_cast<std::size_t>(s.Membro - 1) + static_cast<std::size_t>(s.Sez - 1);
            // The stored number of the section's bar group is forced into 1 to 10, and no more
            // than 100 bars are read.
            const int g = std::clamp<int>(pf.B(TCampataPreFleSLU::SezioniExIdInput + k), 1, 10);
            const int nb = std::min<int>(f.NumBarre(g), 100);
            for (int i = 1; i <= nb; ++i) {
                const auto b = f.Barra(g, i);
                pos.push_back({b.x, b.y});
                diam.push_back(b.diametro);
            }
        }
    }
    // The user's bars win over the stored counts; with none found the section is built from the
    // counts.
    if (!pos.empty())
        sez = SezioneAppoggioDaFerriInput(pos, diam, tip.D[1], tip.D[2], contorno);
    else
        sez = SezioneAppoggioDaArmature(arm, tip.D[1], tip.D[2], c.Cop, contorno);
    CentraSezioneAppoggio(sez, contorno, offset);
    std::vector<std::vector<TArmSezione>> tutte;
    for (int m = 1; m <= afNumMembri(c); ++m) {
        tutte.emplace_back();
        for (int k = 1; k <= afNumSezioni(c, m); ++k)
            tutte.back().push_back(afArm(TArmInSezTrasv::Leggi(afSezione(c, m, k))));
    }
    ContaFerriCambiabili(tutte, afArm(arm), sez.CambiabiliSup, sez.CambiabiliInf);
    return sez;
}

// The span's sections from the support inwards, limited and written back.
void afLimitaCampata(checkdata::TCampata& c, const TSezioneAppoggio& lato, bool dallInizio)
{
    // Order from the support inwards: at the end of the span both members and sections are walked
    // backwards, as LimitaFerriCampata needs.
    std::vector<uint8_t*> posti;
    const int nm = afNumMembri(c);
    for (int i = 1; i <= nm; ++i) {
        const int m = dallInizio ? i : nm + 1 - i;
        const int ns = afNumSezioni(c, m);
        for (int j = 1; j <= ns; ++j)
            posti.push_back(afSezione(c, m, dallInizio ? j : ns + 1 - j));
    }
    std::vector<TArmSezione> sezioni;
    for (auto* p : posti)
        sezioni.push_back(afArm(TArmInSezTrasv::Leggi(p)));
    // Pointers are taken only once the vector is full, since growing it could move its elements.
    std::vector<TArmSezione*> puntatori;
    for (auto& s : sezioni)
        puntatori.push_back(&s);
    LimitaFerriCampata(lato, puntatori);
    for (std::size_t k = 0; k < posti.size(); ++k) {
        // Read again so that fields other than the five copied here keep their stored values.
        auto a = TArmInSezTrasv::Leggi(posti[k]);
        a.NumFerriContInf = sezioni[k].NumFerriContInf;
        a.NumFerriContSup = sezioni[k].NumFerriContSup;
        a.NumFerriAggInf = sezioni[k].NumFerriAggInf;
        a.NumFerriAggSup = sezioni[k].NumFerriAggSup;
        a.DiamAgg = sezioni[k].DiamAgg;
        a.Scrivi(posti[k]);
    }
}

} // namespace

TSezioneAppoggio SezioneAppoggioDaArmature(const TArmInSezTrasv& a, float b, float h, float cop,
                                           vantor::TVetPointS& contorno)
{
    contorno = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    TSezioneAppoggio s;
    const long long totale = static_cast<long long>(a.NumFerriA1) + a.NumFerriA2 +
                             static_cast<long long>(a.NumFerriContSup) + a.NumFerriContInf;
    if (a.NumFerriContSup < 0 || a.NumFerriContInf < 0 || totale > 1501)
        vantor::LanciaRangeError(totale, 0, 1501);
    // With b 30, cop 3 and diameter 20, c is 4: two corner bars stand at x = 4 and 26, and one
    // straight bar between them at 4 + 22 * 1/2 = 15. A single corner bar goes to the middle.
    auto fila = [&](int n, uint8_t diam, bool sopra, uint8_t tipo, bool angoli) {
        if (n <= 0)
            return;
        const float r = diam / 20.0f; // mm diameter to cm radius
        const float c = cop + r;
        const float y = sopra ? h - c : c;
        for (int i = 0; i < n; ++i) {
            float x = 0;
            if (angoli)
                x = n == 1 ? b / 2 : c + (b - 2 * c) * static_cast<float>(i) / static_cast<float>(n - 1);
            else
                x = c + (b - 2 * c) * static_cast<float>(i + 1) / static_cast<float>(n + 1);
            s.Ferri.push_back({x, y, static_cast<float>(diam), tipo});
        }
    };
    fila(a.NumFerriA2, a.DiamA2 ? a.DiamA2 : a.DiamA1, true, 1, true);
    fila(a.NumFerriA1, a.DiamA1 ? a.DiamA1 : a.DiamA2, false, 1, true);
    fila(a.NumFerriContSup, a.DiamCont, true, 4, false);
    fila(a.NumFerriContInf, a.DiamCont, false, 4, false);
    s.NumSup = a.NumFerriContSup;
    s.NumInf = a.NumFerriContInf;
    s.DiamRif = a.DiamCont;
    s.YRif = h / 2;
    s.Prepara();
    return s;
}

TSezioneAppoggio SezioneAppoggioDaFerriInput(const std::vector<checkdata::TPuntoFerro>& posizioni,
                                             const std::vector<float>& diametri, float b, float h,
                                             vantor::TVetPointS& contorno)
{
    contorno = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    std::vector<int> facce;
    const auto c = ClassificaFerriSezione(posizioni, diametri, &facce);
    TSezioneAppoggio s;
    for (std::size_t i = 0; i < facce.size(); ++i) {
        const float d = diametri[i];
        uint8_t tipo = 2;
        // Within 0.1 mm of the prevailing diameter of its face a bar is kind 1; a face value other
        // than 0 or 1 leaves kind 2.
        if (facce[i] == 0)
            tipo = std::fabs(d - c.DiamPrincipale) <= 0.1f ? 1 : 4;
        else if (facce[i] == 1)
            tipo = std::fabs(d - c.DiamSecondario) <= 0.1f ? 1 : 4;
        s.Ferri.push_back({posizioni[i].x, posizioni[i].y, d, tipo});
    }
    s.NumSup = c.NumAltroPrimo;
    s.NumInf = c.NumAltroSecondo;
    s.DiamRif = std::max(c.DiamAltroPrimo, c.DiamAltroSecondo);
    s.YRif = h / 2;
    s.Prepara();
    return s;
}

void AllineaFerriNodoTravata(const nubrel::TInputMovra& modello, bool aggiorna, int campata, TSezioneAppoggio& SezA,
                          TSezioneAppoggio& SezB, std::vector<uint8_t>& flag,
                          const std::vector<checkdata::TCampata*>& campate, const checkdata::TTravata& travata)
{
    const int n = static_cast<int>(travata.Campate.size());
    if (campata < 1 || campata >= n)
        vantor::LanciaRangeError(campata, 1, n - 1);
    // campate and flag are indexed by span number from 1, so they need n + 1 entries;
    // travata.Campate counts from 0.
    if (static_cast<int>(campate.size()) <= n || static_cast<int>(flag.size()) <= n)
        vantor::LanciaRangeError(static_cast<long long>(std::min(campate.size(), flag.size())), n + 1, n + 1);
    const auto& tc1 = travata.Campate[static_cast<std::size_t>(campata - 1)];
    const auto& tc2 = travata.Campate[static_cast<std::size_t>(campata)];
    auto* c1 = campate[static_cast<std::size_t>(campata)];
    auto* c2 = campate[static_cast<std::size_t>(campata + 1)];
    if (tc1.Campata <= 0 || tc2.Campata <= 0 || !c1 || !c2)
        return;
    if (c1->Mater != checkdata::MatCA || c2->Mater != checkdata::MatCA)
        return;
    const bool inv1 = tc1.InvCampata, inv2 = tc2.InvCampata;
    // A reversed span meets the support with its other end, so the level difference is read there.
    if ((inv1 ? c1->DeltaZi : c1->DeltaZf) != 0 || (inv2 ? c2->DeltaZf : c2->DeltaZi) != 0)
        return;
    if (travata.eSer) {
        flag[static_cast<std::size_t>(campata)] = flag[static_cast<std::size_t>(campata + 1)] = 1;
        return;
    }
    const auto s1 = afSupporto(*c1, !inv1), s2 = afSupporto(*c2, inv2);
    // The next span may sit aside of the first one's axis.
    const auto& p = inv2 ? c2->Pf : c2->Pi;
    // The distance is unsigned; the side test gives it the sign that places the next span's
    // section to one side or the other of the first's.
    double offset = std::fabs(vantor::Matematica::DistPuntoRetta(c1->Pi.X, c1->Pi.Y, c1->Pf.X, c1->Pf.Y, p.X, p.Y));
    if (vantor::Libreriag::LatoPuntoRetta({p.X, p.Y}, {c1->Pi.X, c1->Pi.Y}, {c1->Pf.X, c1->Pf.Y}, 3, 3) == 0)
        offset = -offset;
    SezB = PreparaSezioneAppoggio(modello, *c1, s1, 0);
    SezA = PreparaSezioneAppoggio(modello, *c2, s2, static_cast<float>(offset));
    bool modB = false, modA = false;
    // The close pass goes first, so bars nearly in line find each other before a wider reach can
    // take them; modB and modA gather both passes.
    AccoppiaFerriSezioni(SezB, SezA, 2, false, modB, modA);
    AccoppiaFerriSezioni(SezB, SezA, 5, true, modB, modA);
    if (modB)
        flag[static_cast<std::size_t>(campata)] = 1;
    if (modA)
        flag[static_cast<std::size_t>(campata + 1)] = 1;
    if (aggiorna) {
        afLimitaCampata(*c1, SezB, s1.Inizio());
        afLimitaCampata(*c2, SezA, s2.Inizio());
    }
}

} // namespace checks
