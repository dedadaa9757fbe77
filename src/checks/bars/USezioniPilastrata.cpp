#include "checks/bars/USezioniPilastrata.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UTipologiaComposta.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

constexpr float kPiSezPil = std::numbers::pi_v<float>;
const char* const kFiSezPil = "\xC3\xB8"; // the diameter sign

static const TPezzoPilastrata& PezzoSezPil(const TPilastrataDis& d, int i) { return d.Pil.at(static_cast<std::size_t>(i)); }

// (Names of their own: the folder's units are compiled in one batch.)
// A piece whose bars, stirrups and section are drawn.
static bool ArmatoSezPil(const TPezzoPilastrata& p) { return p.NumColonna > 0 && p.MatCls && p.Larg > 0; }

int TZonaStaffePilastro::Righe() const
{
    if (!(Passo > 0) || Lunghezza < 0)
        return 0;
    if (Seguita)
        return static_cast<int>(std::ceil(Lunghezza / Passo - 1e-4f));
    return static_cast<int>(std::floor(Lunghezza / Passo + 1e-4f)) + 1;
}

std::string TZonaStaffePilastro::Testo() const
{
    // As laid, to the hundredth: to the whole cm a given 11.5 read "12",
    // wider than the ties checked.
    return std::string(kFiSezPil) + std::to_string(Diametro) + "/" + vantor::FormatoDecimaliMax(Passo, 2);
}

float PassoSovrapposizionePilastro(const TPezzoPilastrata& p, uint8_t fi, float lap)
{
    if (fi <= 14)
        return 0;
    // The thinnest bar the piece's sections hold.
    uint8_t fiMin = 0;
    auto conta = [&fiMin](int32_t n, uint8_t d) {
        if (n > 0 && d > 0)
            fiMin = fiMin == 0 ? d : std::min(fiMin, d);
    };
    for (const auto& s : p.Sezioni) {
        conta(s.NumFerriA1, s.DiamA1);
        conta(s.NumFerriContInf + s.NumFerriContSup, s.DiamCont);
        conta(s.NumFerriCD + s.NumFerriEF, s.DiamLaterali);
    }
    TDettagliStaffeCA d;
    d.DiamLongMin = fiMin > 0 ? fiMin : fi;
    double passo = 0.6 * PassoMassimoStaffeColonnaCA(d, {}, false); // mm
    if (fi >= 20 && p.Staffe.Dia > 0 && lap > 0) {
        // Ties in a third of the lap: a leg each, half the bar's area.
        const double n = std::ceil(0.5 * fi * fi / (static_cast<double>(p.Staffe.Dia) * p.Staffe.Dia) - 1e-9);
        passo = std::min({passo, 150.0, 10.0 * lap / 3 / std::max(1.0, n)});
    }
    return static_cast<float>(std::floor(passo / 10 + 1e-6));
}

// The block zones cut along the laps of piece i: drawing cm from `base`
// (the piece's foot), the clear height `netta`.
static void SovrapposizioniSezPil(const TPilastrataDis& dis, int i, float base, float netta,
                                  std::vector<TZonaStaffePilastro>& z)
{
    const auto& p = PezzoSezPil(dis, i);
    struct TTratto {
        float a, b, passo;
    };
    std::vector<TTratto> tratti;
    for (const auto& l : dis.Sovrapposizioni) {
        if (l.Pezzo != i)
            continue;
        const float passo = PassoSovrapposizionePilastro(p, l.fi, l.A - l.Da);
        const float a = std::max(base, base + l.Da - p.ZPiede), b = std::min(base + netta, base + l.A - p.ZPiede);
        if (passo > 0 && b > a + 1e-3f)
            tratti.push_back({a, b, passo});
    }
    // Overlapping laps as one, at the closest spacing of them.
    std::sort(tratti.begin(), tratti.end(), [](const TTratto& x, const TTratto& y) { return x.a < y.a; });
    std::vector<TTratto> uniti;
    for (const auto& t : tratti)
        if (!uniti.empty() && t.a <= uniti.back().b + 1e-3f) {
            uniti.back().b = std::max(uniti.back().b, t.b);
            uniti.back().passo = std::min(uniti.back().passo, t.passo);
        } else
            uniti.push_back(t);
    for (const auto& t : uniti) {
        std::vector<TZonaStaffePilastro> r;
        for (const auto& q : z) {
            const float e = q.Inizio + q.Lunghezza;
            if (q.Nodo || q.Passo <= t.passo + 1e-3f || t.b <= q.Inizio + 1e-3f || t.a >= e - 1e-3f) {
                r.push_back(q);
                continue;
            }
            float a = std::max(q.Inizio, t.a), b = std::min(e, t.b);
            // What is left of the block beside the lap, shorter than its
            // spacing, holds no tie of its own: it goes with the lap.
            if (a - q.Inizio < q.Passo)
                a = q.Inizio;
            if (e - b < q.Passo)
                b = e;
            if (a > q.Inizio + 1e-3f) {
                auto prima = q;
                prima.Lunghezza = a - q.Inizio;
                r.push_back(prima);
            }
            auto lap = q;
            lap.Inizio = a;
            lap.Lunghezza = b - a;
            lap.Passo = t.passo;
            lap.Sovrapposizione = true;
            r.push_back(lap);
            if (b < e - 1e-3f) {
                auto dopo = q;
                dopo.Inizio = b;
                dopo.Lunghezza = e - b;
                r.push_back(dopo);
            }
        }
        z = std::move(r);
    }
}

int StaffeSovrapposizioniPilastro(const TPilastrataDis& dis, int i)
{
    auto righe = [&](bool l) {
        int n = 0;
        for (const auto& z : CalcolaZoneStaffePilastro(dis, i, l))
            n += z.Nodo ? 0 : z.Righe();
        return n;
    };
    return righe(true) - righe(false);
}

TRigheStaffePilastro RigheStaffePilastro(const TPilastrataDis& dis, int i)
{
    TRigheStaffePilastro r;
    for (const auto& z : CalcolaZoneStaffePilastro(dis, i))
        if (z.Nodo && z.Piede) {
            r.RighePiede += z.Righe();
            r.DiamPiede = z.Diametro;
        } else if (z.Nodo) {
            r.RigheNodo += z.Righe();
            r.DiamNodo = z.Diametro;
        } else
            r.Righe += z.Righe();
    return r;
}

float AsseStaffaNodoColonnaComposta(const vantor2::TSezione& tipo, float cop, uint8_t fi)
{
    const float mezzo = fi / 20.0f;
    const auto& f = tipo.FerriComposta;
    // The bars as the composite check takes them: none without a count, a
    // diameter and a cover.
    if (!(f.Numero > 0 && f.Diametro > 0 && std::isfinite(f.Copriferro) && f.Copriferro > 0))
        return cop + mezzo;
    // In a filled tube their cover runs from the tube's inner face.
    float tubo = 0;
    try {
        const auto k = checkdata::TipologiaComposta(tipo);
        if (k.Tipo == 1 || k.Tipo == 2 || k.Tipo == 6)
            tubo = std::max(0.0f, k.Tubo.t / 10);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        // A type the catalogue does not know: its check did not run, and
        // its bars stand from the outer face.
    }
    // A cover too small to wrap the bars inside the concrete: the hoop's
    // outer face on the concrete's (it cannot stand outside it).
    return std::max(mezzo, tubo + f.Copriferro - f.Diametro / 20.0f - mezzo);
}

std::array<vantor::TPointS, 4> StaffaNodoColonnaComposta(float larg, float prof, float asse)
{
    // Half of each side on the centre line, mm.
    const float a = std::max(0.0f, larg / 2 - asse) * 10, b = std::max(0.0f, prof / 2 - asse) * 10;
    return {vantor::TPointS{-a, -b}, vantor::TPointS{a, -b}, vantor::TPointS{a, b}, vantor::TPointS{-a, b}};
}

float RaggioStaffaNodoColonnaComposta(float diam, float asse)
{
    return std::max(0.0f, diam / 2 - asse);
}

bool TuboColonnaComposta(const vantor2::TSezione& tipo)
{
    try {
        const auto k = checkdata::TipologiaComposta(tipo);
        return k.Tipo == 1 || k.Tipo == 2 || k.Tipo == 6;
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

int RigheNodoColonnaComposta(const TPezzoPilastrata& p, const TNodoPilastrata& nodo)
{
    // Before, a filled tube's joint got a hoop drawn, listed and billed
    // inside the tube, where none can be placed.
    if (!p.Composta || p.TuboComposta || !nodo.StaffeNodo || !nodo.Verificato || nodo.DiamStaffeNodo == 0)
        return 0;
    TZonaStaffePilastro t;
    t.Lunghezza = std::max(0.0f, nodo.Altezza) - p.Cop;
    t.Passo = nodo.PassoStaffeNodo / 10.0f;
    return t.Lunghezza > 0 ? t.Righe() : 0;
}

std::vector<TZonaStaffePilastro> CalcolaZoneStaffePilastro(const TPilastrataDis& dis, int i, bool sovrapposizioni)
{
    std::vector<TZonaStaffePilastro> z;
    const auto& p = PezzoSezPil(dis, i);
    const auto& s = p.Staffe;
    if (!ArmatoSezPil(p) || s.NumBlocchi < 1 || s.NumBlocchi > 3 || s.Dia == 0)
        return z;
    const auto& testa = dis.Nodi.at(static_cast<std::size_t>(i) + 1);
    const float base = dis.Base(i), hNodo = std::max(0.0f, testa.Altezza);
    const float netta = std::max(0.0f, (p.ZTesta - p.ZPiede) - hNodo);
    // Block lengths (cm): block 1 at the top, the last at the foot.
    std::vector<float> lung(static_cast<std::size_t>(s.NumBlocchi) + 1, 0);
    for (int b = 1; b <= s.NumBlocchi; ++b)
        lung[static_cast<std::size_t>(b)] = std::max(0.0f, s.LunghezzaTratto(b) / 10.0f);
    if (s.NumBlocchi == 1)
        lung[1] = netta;
    else {
        float fissi = 0;
        for (int b = s.NumBlocchi; b >= 1; --b)
            if (b != (s.NumBlocchi == 2 ? 1 : 2))
                fissi += lung[static_cast<std::size_t>(b)];
        const int resto = s.NumBlocchi == 2 ? 1 : 2;
        lung[static_cast<std::size_t>(resto)] = std::max(0.0f, netta - fissi);
    }
    float y = base;
    for (int b = s.NumBlocchi; b >= 1; --b) {
        TZonaStaffePilastro t;
        t.Inizio = y;
        t.Lunghezza = std::min(lung[static_cast<std::size_t>(b)], base + netta - y);
        t.Passo = s.Passo(b) / 10.0f;
        t.Diametro = s.Dia;
        t.Blocco = b;
        y += t.Lunghezza;
        if (t.Passo > 0.05f && t.Lunghezza > 0)
            z.push_back(t);
    }
    if (sovrapposizioni)
        SovrapposizioniSezPil(dis, i, base, netta, z);
    const auto& piede = dis.Nodi.at(static_cast<std::size_t>(i));
    const float hPiede = std::max(0.0f, piede.Altezza), passoPiede = piede.PassoStaffeNodo / 10.0f;
    if (piede.StaffeNodo && piede.StaffePilSup && passoPiede > 0.05f && hPiede > p.Cop) {
        TZonaStaffePilastro t;
        t.Lunghezza = std::floor((hPiede - p.Cop) / passoPiede + 1e-4f) * passoPiede;
        t.Inizio = base - t.Lunghezza;
        t.Passo = passoPiede;
        t.Diametro = piede.DiamStaffeNodo;
        t.Nodo = t.Piede = true;
        if (t.Lunghezza > 0)
            z.insert(z.begin(), t);
    }
    if (testa.StaffeNodo && hNodo > p.Cop) {
        TZonaStaffePilastro t;
        t.Inizio = base + netta;
        t.Lunghezza = hNodo - p.Cop;
        t.Passo = testa.PassoStaffeNodo / 10.0f;
        t.Diametro = testa.DiamStaffeNodo;
        t.Nodo = true;
        z.push_back(t);
    }
    for (std::size_t k = 0; k + 1 < z.size(); ++k)
        z[k].Seguita = std::abs(z[k + 1].Inizio - (z[k].Inizio + z[k].Lunghezza)) < 1e-3f;
    return z;
}

std::vector<TBarraSezionePilastro> LeggiArmaturaSezionePilastro(const TPilastrataDis& dis, int i, int k)
{
    std::vector<TBarraSezionePilastro> v;
    const auto& p = PezzoSezPil(dis, i);
    if (!ArmatoSezPil(p) || k < 0 || k > 2)
        return v;
    const auto& s = p.Sezioni[static_cast<std::size_t>(k)];
    const float b = p.Larg, h = p.Prof > 0 ? p.Prof : p.Larg;
    // Inside the stirrups: the cover is the clear cover to them.
    auto c = [&](uint8_t fi) { return static_cast<float>(checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, fi)); };
    if (FormaTipologia(p.Forma) == TFormaTipologia::Circolare) {
        const int n = s.NumFerriA1 + s.NumFerriContInf + s.NumFerriContSup + s.NumFerriCD + s.NumFerriEF;
        const uint8_t fi = std::max({s.DiamA1, s.DiamCont, s.DiamLaterali});
        const float r = b / 2 - c(fi);
        for (int j = 0; j < n; ++j) {
            const float a = 2 * kPiSezPil * j / std::max(1, n);
            v.push_back({b / 2 + r * std::cos(a), h / 2 + r * std::sin(a), fi, false});
        }
        return v;
    }
    // An existing one: the bars put in for it, where they are.
    if (!p.BarreRilevate.empty()) {
        for (const auto& q : p.BarreRilevate)
            v.push_back({q.x, q.y, q.Diametro, false});
        return v;
    }
    // A tee, double tee, angle or cross: round its polygon of the bar axes,
    // as the column check laid them.
    if (!p.Contorno.empty()) {
        quarnet::TSezioneNew sez;
        if (SezionePoligonalePilastrata(p, s, sez))
            for (const auto& f : sez.Ferri)
                v.push_back({f.X, f.Y, f.DiamNom, false});
        return v;
    }
    for (auto& g : BarreRettangoloPilastro(p, s, {0, 0}))
        v.insert(v.end(), g.begin(), g.end());
    return v;
}

std::array<std::vector<TBarraSezionePilastro>, 3> BarreRettangoloPilastro(const TPezzoPilastrata& p,
                                                                         const TArmInSezTrasv& s,
                                                                         vantor::TPointS angolo)
{
    std::array<std::vector<TBarraSezionePilastro>, 3> g;
    const float b = p.Larg, h = p.Prof > 0 ? p.Prof : p.Larg;
    const float x0 = angolo.X, y0 = angolo.Y;
    // Inside the stirrups: the cover is the clear cover to them.
    auto c = [&](uint8_t fi) { return static_cast<float>(checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, fi)); };
    const int nAng = std::min<int>(s.NumFerriA1, 4);
    const float ca = c(s.DiamA1);
    const vantor::TPointS ang[4] = {
        {x0 + ca, y0 + ca}, {x0 + b - ca, y0 + ca}, {x0 + b - ca, y0 + h - ca}, {x0 + ca, y0 + h - ca}};
    for (int j = 0; j < nAng; ++j)
        g[0].push_back({ang[j].X, ang[j].Y, s.DiamA1, false});
    // Evenly between the corners along one face; the last `monc` end-zone.
    auto faccia = [&](std::vector<TBarraSezionePilastro>& v, int n, int monc, uint8_t fi, bool lungoX, float fisso) {
        const float L = (lungoX ? b : h) - 2 * ca;
        for (int j = 1; j <= n; ++j) {
            const float t = (lungoX ? x0 : y0) + ca + L * j / (n + 1);
            v.push_back({lungoX ? t : fisso, lungoX ? fisso : t, fi, j > n - monc});
        }
    };
    const float cc = c(s.DiamCont), cl = c(s.DiamLaterali);
    faccia(g[1], s.NumFerriContInf, s.NumMonconiAB / 2, s.DiamCont, true, y0 + cc);
    faccia(g[1], s.NumFerriContSup, s.NumMonconiAB - s.NumMonconiAB / 2, s.DiamCont, true, y0 + h - cc);
    // The check writes the bars of both faces across Y together.
    const int lat = s.NumFerriCD + s.NumFerriEF, latSx = (lat + 1) / 2;
    const int moncY = s.NumMonconiCD + s.NumMonconiEF;
    faccia(g[2], latSx, (moncY + 1) / 2, s.DiamLaterali, false, x0 + cl);
    faccia(g[2], lat - latSx, moncY / 2, s.DiamLaterali, false, x0 + b - cl);
    return g;
}

checkdata::TVetLegature LegatureSezionePilastro(const TPilastrataDis& dis, int i,
                                                const std::vector<TBarraSezionePilastro>& barre,
                                                const nubrel::TInputMovra& modello)
{
    checkdata::TVetLegature out;
    const auto& p = PezzoSezPil(dis, i);
    // An existing piece is drawn with the ties it has, never new ones.
    if (!ArmatoSezPil(p) || p.Esistente || FormaTipologia(p.Forma) == TFormaTipologia::Circolare || barre.empty() ||
        p.Staffe.Dia == 0)
        return out;
    const auto& cod = modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    checkdata::TDatiLegature d;
    d.CodiceNorma = cod.Normativa;
    d.ClasseDuttilita = cod.ClasseDuttilita;
    d.DiaStaffa = p.Staffe.Dia;
    d.Cop = p.Cop;
    std::vector<checkdata::TBarraSezione> b;
    for (const auto& s : barre) {
        b.push_back({s.x, s.y, s.Diametro});
        d.DiametroLong = std::max(d.DiametroLong, s.Diametro);
    }
    const float L = p.Larg, H = p.Prof > 0 ? p.Prof : p.Larg;
    // A tee, double tee, angle or cross: its own outline, and the closed
    // tie of each arm in the record in place of a perimeter hoop.
    vantor::TMatPointS contorno = {{{0, 0}, {L, 0}, {L, H}, {0, H}}};
    vantor::TMatPointS staffa;
    if (!p.Contorno.empty())
        contorno = {vantor::TVetPointS(p.Contorno.begin(), p.Contorno.end())};
    else {
        // The perimeter hoop as the shear records give it: its corners on
        // the corner bars' axes, which it holds.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const auto& s : barre)
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        staffa = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    }
    // The bars the inner hoops and cross-ties of the shear check hold need
    // no tie of their own.
    for (const auto& t : StaffeInternePilastro(dis, i))
        staffa.push_back(vantor::TVetPointS(t.Vertici.begin(), t.Vertici.end()));
    checkdata::CalcolaLegatureColonna(d, b, contorno, staffa, out);
    return out;
}

std::vector<TStaffaInternaPilastro> StaffeInternePilastro(const TPilastrataDis& dis, int i)
{
    std::vector<TStaffaInternaPilastro> v;
    const auto& p = PezzoSezPil(dis, i);
    const auto s = StaffeBracciPilastrata(p, p.Staffe);
    // A tee, double tee, angle or cross has no perimeter hoop: every tie of
    // its record is the closed tie of an arm.
    const int primo = p.Contorno.empty() ? 2 : 1;
    if (FormaTipologia(p.Forma) == TFormaTipologia::Circolare || s.NumBlocchi < 1 || s.NumStafSez < primo ||
        s.NumStafSez > checkdata::TStaffature::MaxStaffe)
        return v;
    // The record's corners: mm about the middle of the section.
    const float L = p.Larg, H = p.Prof > 0 ? p.Prof : p.Larg;
    for (int k = primo; k <= s.NumStafSez; ++k) {
        TStaffaInternaPilastro t;
        t.Legatura = checkdata::StaffaLegatura(s.StaffeSez[k]);
        for (int j = 0; j < (t.Legatura ? 2 : 4); ++j) {
            const auto& q = s.StaffeSez[k][static_cast<std::size_t>(j)];
            t.Vertici.push_back({q.X / 10.0f + L / 2, q.Y / 10.0f + H / 2});
        }
        v.push_back(std::move(t));
    }
    return v;
}

checkdata::TVetLegature LegatureNodoPilastro(const TPilastrataDis& dis, int i,
                                             const std::vector<TBarraSezionePilastro>& barre,
                                             const nubrel::TInputMovra& modello, bool piede)
{
    checkdata::TVetLegature out;
    const auto& p = PezzoSezPil(dis, i);
    if (!ArmatoSezPil(p) || p.Esistente || FormaTipologia(p.Forma) == TFormaTipologia::Circolare ||
        !p.Contorno.empty() || barre.size() < 4 || p.Staffe.Dia == 0)
        return out;
    const auto& testa = dis.Nodi.at(static_cast<std::size_t>(i) + (piede ? 0 : 1));
    if (!testa.StaffeNodo || (piede && !testa.StaffePilSup) || (testa.BracciNodoX <= 0 && testa.BracciNodoY <= 0))
        return out;
    // The legs of one row as the sheet draws it: the perimeter hoop round
    // the corner bars, the shear record's inner hoops and ties, the code's
    // cross-ties. `Lungo` the direction (0 x, 1 y), `Livello` the other
    // coordinate.
    struct TGamba {
        int Lungo;
        float Livello;
    };
    std::vector<TGamba> gambe;
    auto segmento = [&](vantor::TPointS u, vantor::TPointS v) {
        const bool x = std::fabs(v.X - u.X) >= std::fabs(v.Y - u.Y);
        gambe.push_back({x ? 0 : 1, x ? (u.Y + v.Y) / 2 : (u.X + v.X) / 2});
    };
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& b : barre)
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y), x1 = std::max(x1, b.x), y1 = std::max(y1, b.y);
    const vantor::TPointS ang[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int k = 0; k < 4; ++k)
        segmento(ang[k], ang[(k + 1) % 4]);
    for (const auto& t : StaffeInternePilastro(dis, i)) {
        const std::size_t n = t.Vertici.size();
        if (t.Legatura && n >= 2)
            segmento(t.Vertici[0], t.Vertici[1]);
        else
            for (std::size_t k = 0; k < n && n >= 3; ++k)
                segmento(t.Vertici[k], t.Vertici[(k + 1) % n]);
    }
    for (const auto& l : LegatureSezionePilastro(dis, i, barre, modello)) {
        const auto& a = barre.at(static_cast<std::size_t>(l.TonIn));
        const auto& b = barre.at(static_cast<std::size_t>(l.TonFi));
        segmento({a.x, a.y}, {b.x, b.y});
    }
    constexpr float tol = 0.5f; // cm
    for (int dir = 0; dir < 2; ++dir) {
        const int chieste = dir == 0 ? testa.BracciNodoX : testa.BracciNodoY;
        int date = 0;
        for (const auto& g : gambe)
            date += g.Lungo == dir ? 1 : 0;
        if (chieste <= date)
            continue;
        // A leg parallel to x joins a bar of the face at x0 to the bar at
        // the same level on the face at x1 (parallel to y: y0 and y1).
        auto lungo = [&](const TBarraSezionePilastro& b) { return dir == 0 ? b.x : b.y; };
        auto livello = [&](const TBarraSezionePilastro& b) { return dir == 0 ? b.y : b.x; };
        const float da = dir == 0 ? x0 : y0, a = dir == 0 ? x1 : y1, mezzo = dir == 0 ? (y0 + y1) / 2 : (x0 + x1) / 2;
        struct TCoppia {
            int32_t u, v;
            float q;
        };
        std::vector<TCoppia> libere;
        for (std::size_t u = 0; u < barre.size(); ++u) {
            if (std::fabs(lungo(barre[u]) - da) > tol)
                continue;
            const float q = livello(barre[u]);
            if (std::any_of(gambe.begin(), gambe.end(),
                            [&](const TGamba& g) { return g.Lungo == dir && std::fabs(g.Livello - q) < tol; }))
                continue;
            for (std::size_t v = 0; v < barre.size(); ++v)
                if (v != u && std::fabs(lungo(barre[v]) - a) < tol && std::fabs(livello(barre[v]) - q) < tol) {
                    libere.push_back({static_cast<int32_t>(u), static_cast<int32_t>(v), q});
                    break;
                }
        }
        std::stable_sort(libere.begin(), libere.end(), [&](const TCoppia& l, const TCoppia& r) {
            return std::fabs(l.q - mezzo) < std::fabs(r.q - mezzo) - 1e-3f;
        });
        for (const auto& c : libere) {
            if (date >= chieste)
                break;
            out.push_back({c.u, c.v});
            gambe.push_back({dir, c.q});
            ++date;
        }
    }
    return out;
}

std::vector<TLegaturaZoneCritiche> LegatureZoneCritichePilastro(const TPilastrataDis& dis, int i,
                                                                const nubrel::TInputMovra& modello)
{
    std::vector<TLegaturaZoneCritiche> v;
    const auto& p = PezzoSezPil(dis, i);
    if (!ArmatoSezPil(p) || p.Esistente || FormaTipologia(p.Forma) == TFormaTipologia::Circolare)
        return v;
    // Stirrup rows by block (1 the head's, NumBlocchi the foot's), the laps'
    // closer ties counted in the block they lie in.
    std::array<int, 4> righe{};
    int righeNodo = 0, righePiede = 0;
    uint8_t diamNodo = 0, diamPiede = 0;
    bool zone = false;
    for (const auto& z : CalcolaZoneStaffePilastro(dis, i))
        if (z.Nodo && z.Piede) {
            righePiede += z.Righe();
            diamPiede = z.Diametro;
        } else if (z.Nodo) {
            righeNodo += z.Righe();
            diamNodo = z.Diametro;
        } else if (z.Blocco >= 1 && z.Blocco <= 3) {
            righe[static_cast<std::size_t>(z.Blocco)] += z.Righe();
            zone = true;
        }
    if (!zone)
        return v;
    const int nb = p.Staffe.NumBlocchi;
    const double fi = DiametroFerriStaffeColonna(p.Sezioni);
    // Adds `righe` sets of the ties of section k, of `dia` mm (`nodo`: and
    // the joint's own cross-ties).
    auto aggiungi = [&](int k, int righe, uint8_t dia, bool nodo = false) {
        if (righe <= 0 || dia == 0)
            return;
        const auto barre = LeggiArmaturaSezionePilastro(dis, i, k);
        auto legature = LegatureSezionePilastro(dis, i, barre, modello);
        if (nodo)
            for (const auto& l : LegatureNodoPilastro(dis, i, barre, modello, k == 2))
                legature.push_back(l);
        for (const auto& l : legature) {
            const auto& a = barre.at(static_cast<std::size_t>(l.TonIn));
            const auto& b = barre.at(static_cast<std::size_t>(l.TonFi));
            const vantor::TPointS pa{a.x * 10, a.y * 10}, pb{b.x * 10, b.y * 10};
            const int lun = checkdata::LunghezzaLegatura(pa, pb, dia, fi);
            const float gamba = std::hypot(pb.X - pa.X, pb.Y - pa.Y);
            auto it = std::find_if(v.begin(), v.end(), [&](const TLegaturaZoneCritiche& t) {
                return t.Diametro == dia && t.Lunghezza == lun &&
                       std::abs(std::hypot(t.B.X - t.A.X, t.B.Y - t.A.Y) - gamba) < 0.5f;
            });
            if (it == v.end())
                v.push_back({pa, pb, dia, lun, righe});
            else
                it->Numero += righe;
        }
    };
    if (nb == 1) {
        const int n = righe[1];
        aggiungi(2, (n + 1) / 2, p.Staffe.Dia);
        aggiungi(0, n - (n + 1) / 2, p.Staffe.Dia);
    } else {
        aggiungi(2, righe[static_cast<std::size_t>(nb)], p.Staffe.Dia);
        aggiungi(0, righe[1], p.Staffe.Dia);
    }
    // The joint confined as the critical zones it joins: each of its rows
    // the same ties round the head's bars, of the joint's diameter.
    aggiungi(0, righeNodo, diamNodo, true);
    aggiungi(2, righePiede, diamPiede, true);
    return v;
}

} // namespace checks
