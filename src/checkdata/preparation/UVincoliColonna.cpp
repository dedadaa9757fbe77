#include "checkdata/preparation/UVincoliColonna.h"

#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UConnettivitaStrutturale.h"
#include "checkdata/preparation/UProfiloComposito.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace {
// Plan position of a node: its fixed line, or its own coordinates.
vantor::TPointS PosizioneNodoVincoli(const nubrel::TInputMovra& m, int piano, int nodo)
{
    if (nodo >= 1 && nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        return {f.X, f.Y};
    }
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    return {n.X, n.Y};
}
bool AstaVerticaleVincoli(nubrel::TTipoAsta t) { return !nubrel::AstaOrizzontale(t); }
} // namespace

float FattoreVincoloDaSvincoli(bool flag, bool conSvincoli, int a, int b)
{
    if (flag)
        return 0.0f;
    if (!conSvincoli)
        return 1.0f;
    if (a <= 0)
        return b == 0 ? 0.0f : 0.5f;
    return b <= 0 ? 0.5f : 1.0f;
}

TAstaInDirezione AstaConvergenteInDirezione(const nubrel::TInputMovra& m, int piano, int nodo, double gradi,
                                            const std::vector<int32_t>& lista, bool globale)
{
    const double x = vantor::Matematica::RiportaAngoloIn360(gradi);
    TAstaInDirezione r;
    double migliore = 32000;
    const int32_t idNodo = globale ? nubrel::IdentitaNodo(m, piano, nodo) : 0;
    for (const auto tipo : {nubrel::TTipoAsta::Trave, nubrel::TTipoAsta::Asta3D}) {
        for (const int32_t g : lista) {
            int p = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, p, num, a);
            if (a.TipoAsta != tipo || a.Escludi != 0 || m.GestioneAste.escludiVerifiche(p, num))
                continue;
            const bool parte = globale ? nubrel::IdentitaNodo(m, a.Piano1, a.Filo1) == idNodo : a.Filo1 == nodo;
            if ((parte ? a.SvincoliIni : a.SvincoliFin) != 0)
                continue;
            const auto pn = parte ? PosizioneNodoVincoli(m, a.Piano1, a.Filo1) : PosizioneNodoVincoli(m, a.Piano2, a.Filo2);
            const auto pa = parte ? PosizioneNodoVincoli(m, a.Piano2, a.Filo2) : PosizioneNodoVincoli(m, a.Piano1, a.Filo1);
            const double dir = vantor::Matematica::RiportaAngoloIn360(360 - vantor::Matematica::Rotaz(pn.X, pn.Y, pa.X, pa.Y));
            double d = std::abs(x - dir);
            d = std::min(d, 360 - d);
            if (d < migliore && d < 45) {
                migliore = d;
                r.Asta = g;
                r.Lunghezza = static_cast<float>(std::hypot(pa.X - pn.X, pa.Y - pn.Y));
                const uint8_t lontano = m.GestioneAste.getVincoliInterniLiberi(p, num, parte ? 0 : 1);
                r.Fattore = FattoreVincoloDaSvincoli(false, lontano != 0, (lontano & 32) ? 1 : 0, (lontano & 2) ? 1 : 0);
            }
        }
        if (r.Asta != 0)
            break;
    }
    return r;
}

void SommaLunghezzaPilastriConsecutivi(const nubrel::TInputMovra& m, bool azzera, const std::vector<int32_t>& lista,
                                       int32_t saltare, int piano, int nodo, int32_t& ultima, float& lung)
{
    if (azzera) {
        lung = 0;
        ultima = 0;
    }
    // Each step climbs one storey at most: the chain is bounded by the storeys.
    std::vector<int32_t> corrente = lista;
    for (int passo = 0; passo <= nubrel::MaxPiani + 1; ++passo) {
        int32_t trovata = 0;
        nubrel::TAstaMovra a;
        for (const int32_t g : corrente) {
            if (g == saltare)
                continue;
            a = m.GestioneAste.getAstaGlob(g);
            if (AstaVerticaleVincoli(a.TipoAsta) && a.Escludi == 0) {
                trovata = g;
                break;
            }
        }
        if (trovata == 0)
            return;
        ultima = trovata;
        const double zi = m.DatiGenModello.getQuotaPiano(a.Piano1) + a.DeltaZIni;
        const double zf = m.DatiGenModello.getQuotaPiano(a.Piano2) + a.DeltaZFin;
        lung += static_cast<float>(std::abs(zf - zi));
        const bool daInizio = a.Filo1 == nodo && a.Piano1 == piano;
        const int nodoL = daInizio ? a.Filo2 : a.Filo1;
        const int pianoL = daInizio ? a.Piano2 : a.Piano1;
        std::vector<int32_t> l;
        if (nubrel::AsteConvergentiNodo(m, pianoL, nodoL, l, false, false, false, false) == 0)
            return;
        bool altraColonna = false;
        for (const int32_t g : l) {
            const auto b = m.GestioneAste.getAstaGlob(g);
            if (nubrel::AstaOrizzontale(b.TipoAsta)) {
                const uint8_t sv = b.Filo2 == nodoL ? b.SvincoliFin : b.SvincoliIni;
                if (b.Escludi == 0 && sv == 0)
                    return; // a beam holds the joint
            } else if (g != trovata) {
                altraColonna = true;
            }
        }
        if (!altraColonna)
            return;
        corrente = std::move(l);
        saltare = trovata;
        piano = pianoL;
        nodo = nodoL;
    }
}

void ClassificaVincoloEstremoAssi(uint8_t R, uint16_t W, const float* k, uint8_t& primo, uint8_t& secondo)
{
    if (k[0] != 0 || k[1] != 0) {
        if (k[0] != 0)
            secondo = (R & 2) || k[3] == 0 ? 2 : 1;
        if (k[1] != 0)
            primo = (R & 4) || k[4] == 0 ? 2 : 1;
    }
    if (W & (1 | 2 | 4)) {
        if (W & 1)
            secondo = 1;
        if ((R & 2) || !(W & 8))
            secondo = 2;
        if (W & 2)
            primo = 1;
        if ((R & 4) || !(W & 16))
            primo = 2;
    }
}

void ClassificaVincoloEstremoObliquo(uint8_t R, uint16_t W, const float* k, uint8_t& primo, uint8_t& secondo)
{
    if ((k[0] != 0 || k[1] != 0) && ((R & 2) || k[3] == 0 || (R & 4) || k[4] == 0))
        primo = secondo = 1;
    if ((W & (1 | 2 | 4)) && ((R & 2) || (R & 4) || (W & 1) || (W & 2) || !(W & 8) || !(W & 16)))
        primo = secondo = 1;
}

uint8_t ClassificaVincoloDirezione(bool F1, bool F2, bool F3, double a, double b, double c, double d, double e,
                                   double f, bool P)
{
    const bool vincolata = F2 || F3;
    if (!F1 && !vincolata)
        return P ? 1 : 0;
    const double bd = b + d, ac = a + c;
    if (F1) {
        if (f == 0)
            return 0;
        if (e == 0)
            return (P || !vincolata || bd > 0) ? 2 : 0;
        if (P)
            return 1;
        if (!vincolata || !(a + b + c + d > 0))
            return 0;
        if (bd > 0)
            return ac > 0 ? 1 : 0;
        return 2;
    }
    if (!P)
        return 1;
    if (!(bd > 0) && !(ac > 0))
        return 0;
    if (bd > 0 && ac > 0)
        return 1;
    if (ac == 0)
        return 2;
    return 0;
}

void VerificaSezioneRuotataDueDirezioni(bool F1, int gradi, bool F2, uint8_t& dir1, uint8_t& dir2, bool P,
                                        const std::array<double, 4>& e, bool F3, const std::array<double, 4>& j,
                                        const std::array<double, 4>& k)
{
    // Whole degrees on the axes give exact cosines, so that a section on
    // the axes sees no stray component of the other direction.
    const int g = ((gradi % 360) + 360) % 360;
    double cs = std::cos(g * M_PI / 180.0), sn = std::sin(g * M_PI / 180.0);
    if (g % 90 == 0) {
        cs = g == 0 ? 1 : (g == 180 ? -1 : 0);
        sn = g == 90 ? 1 : (g == 270 ? -1 : 0);
    }
    dir2 = ClassificaVincoloDirezione(F1, F2, F3, std::abs(e[1] * cs + e[0] * sn), std::abs(e[2] * cs - e[3] * sn),
                                      std::abs(j[1] * cs + j[0] * sn), std::abs(j[2] * cs - j[3] * sn), k[1], k[2], P);
    dir1 = ClassificaVincoloDirezione(F1, F2, F3, std::abs(e[0] * cs - e[1] * sn), std::abs(e[3] * cs + e[2] * sn),
                                      std::abs(j[0] * cs - j[1] * sn), std::abs(j[3] * cs + j[2] * sn), k[0], k[3], P);
}

void ClassificaVincoloEstremoCA(uint8_t R, uint16_t W, const float* k, double angolo, uint8_t& primo,
                                uint8_t& secondo)
{
    const auto libera = [R](int bit) { return (R & bit) ? 0.0 : 1.0; };
    const auto vinc = [W](int bit) { return (W & bit) ? 1.0 : 0.0; };
    const std::array<double, 4> kk{libera(16), libera(32), libera(2), libera(4)};
    const std::array<double, 4> j{vinc(1), vinc(2), vinc(8), vinc(16)};
    const std::array<double, 4> e{k[0], k[1], k[3], k[4]};
    bool molle = false;
    for (int i = 0; i < 6; ++i)
        molle = molle || k[i] != 0;
    const bool P = primo == 1 || secondo == 1;
    const int gradi = static_cast<int>(std::lround(vantor::Matematica::RiportaAngoloIn360(angolo))) % 360;
    VerificaSezioneRuotataDueDirezioni(R != 0, gradi, W != 0, primo, secondo, P, e, molle, j, kk);
}

void CaratteristicheProfiloColonnaCorrente(const nubrel::TInputMovra& m, int tipo, const TColonnaVincoli& c,
                                           double& primo, double& secondo, double& terzo, double& quarto)
{
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(tipo, s);
    if (c.IdGlob.empty())
        vantor::LanciaRangeError(0, 1, 1);
    const auto a = m.GestioneAste.getAstaGlob(c.IdGlob.front());
    const int nodo = a.Piano1 == c.PNt ? a.Filo1 : a.Filo2;
    const float angolo = nubrel::LeggiFiloNodo(m, c.PNt, nodo).Angolo;
    if (s.NumMateriale < 1 || s.NumMateriale > vantor2::NumMaterialiPerTipo)
        vantor::LanciaRangeError(s.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
    const auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, s.NumMateriale);
    CalcolaCaratteristicheProfiloComposito(s, acc, primo, angolo, secondo, terzo, quarto);
}

TVincoliEstremi VincoliEstremiColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                      const TColonnaVincoli& c, double angolo)
{
    if (c.IdGlob.empty())
        vantor::LanciaRangeError(0, 1, 1);
    TVincoliEstremi r;
    const auto testa = ClassificaCollegamentoNodo(m, sef, c.PNt, c.Nt);
    r.TestaPrimo = r.TestaSecondo = testa.FlagA ? 1 : 0;
    const auto piede = ClassificaCollegamentoNodo(m, sef, c.PNp, c.Np);
    r.PiedePrimo = r.PiedeSecondo = piede.FlagA ? 1 : 0;
    const auto estremo = [&](int32_t g, int pianoEstremo, bool testaEstremo, uint8_t& primo, uint8_t& secondo) {
        int p = 0, num = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(g, p, num, a);
        const bool inizio = testaEstremo ? a.Piano1 == pianoEstremo : a.Piano2 != pianoEstremo;
        // A concrete column's releases are those the model derives for it.
        const uint8_t R = c.Mater == 0 ? m.GestioneAste.getVincoliInterniLiberi(p, num, inizio ? 1 : 0)
                                       : (inizio ? a.SvincoliIni : a.SvincoliFin);
        const auto n = m.GestioneNodi.getNodo(inizio ? a.Piano1 : a.Piano2, inizio ? a.Filo1 : a.Filo2);
        float k[6];
        for (int i = 0; i < 6; ++i)
            k[i] = n.Molle[i + 1];
        if (c.Mater == 0) {
            ClassificaVincoloEstremoCA(R, n.Vincoli, k, angolo, primo, secondo);
            return;
        }
        const long ang = std::lround(vantor::Matematica::RiportaAngoloIn360(angolo)) % 360;
        if (ang == 0 || ang == 90 || ang == 180 || ang == 270)
            ClassificaVincoloEstremoAssi(R, n.Vincoli, k, primo, secondo);
        else
            ClassificaVincoloEstremoObliquo(R, n.Vincoli, k, primo, secondo);
    };
    estremo(c.IdGlob.front(), c.PNt, true, r.TestaPrimo, r.TestaSecondo);
    estremo(c.IdGlob.back(), c.PNp, false, r.PiedePrimo, r.PiedeSecondo);
    return r;
}

} // namespace checkdata

namespace checkdata {

double LunghezzaLiberaEC2(bool controventata, double k1, double k2, double l)
{
    if (!(k1 >= 0) || !(k2 >= 0))
        throw vantor::ERangeError("flessibilità di estremo negativa");
    if (controventata)
        return 0.5 * l * std::sqrt((1 + k1 / (0.45 + k1)) * (1 + k2 / (0.45 + k2)));
    const double a = (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2));
    // Both ends fully fixed against rotation: the first form tends to 1.
    const double b = k1 + k2 > 0 ? std::sqrt(1 + 10 * k1 * k2 / (k1 + k2)) : 1.0;
    return l * std::max(a, b);
}

double LunghezzaLiberaDaClassi(int c1, double k1, int c2, double k2, double l, bool controventata)
{
    if (c1 < 0 || c1 > 4)
        vantor::LanciaRangeError(c1, 0, 4);
    if (c2 < 0 || c2 > 4)
        vantor::LanciaRangeError(c2, 0, 4);
    if (c1 == 4 || c2 == 4) {
        // The end that is not elastic gives the formula and its own k.
        const int altra = c1 == 4 ? c2 : c1;
        const double kAltra = (altra == 2 || altra == 3) ? 1.0 : 0.0;
        const double a = c1 == 4 ? k1 : kAltra, b = c2 == 4 ? k2 : kAltra;
        const bool sway = altra == 1 || altra == 3;
        return LunghezzaLiberaEC2(!sway, a, b, l);
    }
    static constexpr double fattori[4][4] = {{1, 2, 0.7, 2}, {1, 1, 2, 1}, {0.7, 2, -1, 1}, {2, 1, 1, 1}};
    const double f = fattori[c1][c2];
    if (f < 0)
        return controventata ? 0.5 * l : l;
    return f * l;
}

} // namespace checkdata
