#include "drawings/travate/UGraficizzazione_Travata.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriTravata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace M = vantor::Matematica;
using checkdata::TCampata;
using checkdata::TParete;
using checkdata::TTravata;

TDatiTravata& DatiTravataCorrente()
{
    static TDatiTravata t;
    return t;
}

void DimensionaDatiTravata(TDatiTravata& t, int n)
{
    const long long d = static_cast<long long>(n) + 2;
    t.QuotaAppoggio.Dimensiona(d);
    t.NodoAppoggio.Dimensiona(d);
    t.PianoNodoAppoggio.Dimensiona(d);
    t.PilastroAppoggio.Dimensiona(d);
    t.Dimpin.Dimensiona(d);
    t.Dimpsu.Dimensiona(d);
    t.NatPilIn.Dimensiona(d);
    t.NatPilSu.Dimensiona(d);
    t.FilFis.Dimensiona(d);
    t.PuntoAppoggio.Dimensiona(d);
    for (auto* r : {&t.FacciaPilInfDx, &t.FacciaPilInfSx, &t.FacciaPilSupDx, &t.FacciaPilSupSx, &t.FerriPilInfDx,
                    &t.FerriPilInfSx, &t.FerriPilSupDx, &t.FerriPilSupSx, &t.LineaEstradosso, &t.LineaIntradosso,
                    &t.LineaFerriSup, &t.LineaFerriInf, &t.LineaAlaSup, &t.LineaAlaInf})
        r->Dimensiona(d);
    t.CampataTratto.Dimensiona(d);
    t.TrattoInvertito.Dimensiona(d);
    t.LuOrizTratto.Dimensiona(d);
    t.LuRealeTratto.Dimensiona(d);
    t.FormaTratto.Dimensiona(d);
    t.AltezzeTratto.Dimensiona(d);
    t.SpessoreAlaSup.Dimensiona(d);
    t.SpessoreAlaInf.Dimensiona(d);
    t.StaffeTratto.Dimensiona(d);
    t.PosizioneAsta.Dimensiona(d);
    t.InclinazioneAsta.Dimensiona(d);
    t.LunghezzaAsta.Dimensiona(d);
    for (long long s = 0; s < d; ++s) {
        t.PosizioneAsta[s].Dimensiona(d);
        t.InclinazioneAsta[s].Dimensiona(d);
        t.LunghezzaAsta[s].Dimensiona(d);
    }
}

namespace {

constexpr double kDuePi = 2 * M::PiGreco;

// Height, shape and flanges of a beam section type (cm).
struct TSezioneTratto {
    char Forma = 'R';
    float Altezza = 0, AlaSup = 0, AlaInf = 0;
};

TSezioneTratto SezioneTipologia(const nubrel::TInputMovra& m, int tipo)
{
    TSezioneTratto r;
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return r;
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(tipo);
    r.Forma = static_cast<char>(s.Forma);
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare:
    case TFormaTipologia::aT:
    case TFormaTipologia::DoppioT:
    case TFormaTipologia::aL:
        r.Altezza = s.D[2];
        break;
    default: {
        // Other shapes: the depth of the outline.
        float ymin = FLT_MAX, ymax = -FLT_MAX;
        for (const auto& anello : m.EditorTipologie.getVerticiSezione(tipo))
            for (const auto& p : anello) {
                ymin = std::min(ymin, p.Y);
                ymax = std::max(ymax, p.Y);
            }
        r.Altezza = ymax > ymin ? ymax - ymin : 0;
    }
    }
    // A tee carries its flange on top (D3 flange width, D4 its thickness);
    // an I section one flange each side (D1 flange width, D4 thickness).
    if (FormaTipologia(s.Forma) == TFormaTipologia::aT && s.D[3] > 0)
        r.AlaSup = s.D[4];
    if (FormaTipologia(s.Forma) == TFormaTipologia::DoppioT && s.D[1] > 0)
        r.AlaSup = r.AlaInf = s.D[4];
    return r;
}

float AltezzaPilastro(const nubrel::TInputMovra& m, int filo, int piano)
{
    try {
        return m.Pilastri.getPilastro(filo, piano).Altezza;
    } catch (const vantor::EMovra&) {
        return 0; // no column on that fixed line
    }
}

retta Parallela(const retta& r, double d)
{
    retta o;
    M::EqDist(r.s, r.D, d, o.s, o.D);
    return o;
}

} // namespace

void LeggiCampateTravataDaArchivio(int travata, TTravata& travataCorrente, std::vector<TCampata>& Campate)
{
    TTravata::FileApri(false);
    travataCorrente.FileRead(travata);
    TTravata::FileChiudi();
    Campate.assign(static_cast<std::size_t>(std::max(0, travataCorrente.Ncamp)), TCampata{});
    TCampata::FileApri(false);
    for (int s = 1; s <= travataCorrente.Ncamp; ++s) {
        const int n = travataCorrente.Campate.at(static_cast<std::size_t>(s - 1)).Campata;
        if (n > 0)
            Campate[static_cast<std::size_t>(s - 1)].FileRead(n - 1);
    }
    TCampata::FileChiudi();
}

void GeneraDisegnoTravata(TDatiTravata& t, const nubrel::TInputMovra& Modello, int travata)
{
    TTravata r;
    TTravata::FileApri(false);
    r.FileRead(travata);
    TTravata::FileChiudi();
    GeneraDisegnoTravata(t, Modello, travata, r);
}

void GeneraDisegnoTravata(TDatiTravata& t, const nubrel::TInputMovra& Modello, int travata, const TTravata& record)
{
    const bool editor = t.ModoEditor;
    t = TDatiTravata{};
    t.ModoEditor = editor; // the last elevation's flag outlives the layout
    t.TravataCorrente = record;
    t.IndiceTravata = travata;
    const TTravata& T = t.TravataCorrente;
    const int ncamp = T.Ncamp;
    if (ncamp < 0 || static_cast<int>(T.Campate.size()) < ncamp || static_cast<int>(T.Appoggi.size()) < ncamp + 1)
        throw vantor::EFileDanneggiato("Travata " + std::to_string(travata + 1) + ": campate e appoggi incompleti");
    DimensionaDatiTravata(t, ncamp);
    t.Campate.assign(static_cast<std::size_t>(ncamp), TCampata{});

    // The members of every span, in the order of the line.
    std::vector<checkdata::TListaElem> liste(static_cast<std::size_t>(ncamp) + 1);
    std::vector<TParete> pareti(static_cast<std::size_t>(ncamp) + 1);
    TCampata::FileApri(false);
    TParete::FileApri(false);
    for (int s = 1; s <= ncamp; ++s) {
        const int n = CampataTravata(t, s).Campata;
        if (n < 1) {
            pareti[static_cast<std::size_t>(s)].FileRead(std::abs(n) - 1);
            liste[static_cast<std::size_t>(s)] = pareti[static_cast<std::size_t>(s)].Elem;
        } else {
            t.Campate[static_cast<std::size_t>(s - 1)].FileRead(n - 1);
            liste[static_cast<std::size_t>(s)] = t.Campate[static_cast<std::size_t>(s - 1)].Aste;
        }
    }
    TParete::FileChiudi();
    TCampata::FileChiudi();
    // The ties of every span: under assessment those its check took from
    // the model's input, not the stirrups a design run left in the record.
    t.StaffeRilevate.assign(static_cast<std::size_t>(ncamp), {});
    for (int s = 1; s <= ncamp; ++s)
        checks::StaffeRilevateCampata(Modello, t.Campate[static_cast<std::size_t>(s - 1)],
                                      t.StaffeRilevate[static_cast<std::size_t>(s - 1)]);
    {
        std::vector<const TCampata*> lette;
        for (int s = 1; s <= ncamp; ++s)
            if (CampataTravata(t, s).Campata >= 1)
                lette.push_back(&t.Campate[static_cast<std::size_t>(s - 1)]);
        t.AsseFerri = checks::AsseFerriTravata(T.Cop, lette);
    }

    int c = 0;
    for (int s = 1; s <= ncamp; ++s) {
        const auto& campata = CampataTravata(t, s);
        const bool parete = campata.Campata < 1;
        const auto& L = liste[static_cast<std::size_t>(s)];
        const int n = L.Conta();
        const bool inv = campata.InvCampata;
        for (int m = 1; m <= n; ++m) {
            const int k = inv ? n - m + 1 : m;
            c = c + 1;
            DimensionaDatiTravata(t, std::max(c, ncamp));
            t.CampataTratto[c] = s;
            t.PosizioneAsta[s][m] = k;
            auto prendiAppoggio = [&](int sup, int ap) {
                const auto& a = AppoggioTravata(t, ap);
                t.Dimpin[sup] = a.Dimpin;
                t.NatPilIn[sup] = a.NatPilIn;
                t.Dimpsu[sup] = a.Dimpsu;
                t.NatPilSu[sup] = a.NatPilSu;
                t.FilFis[sup] = a.FilFis;
            };
            if (m == 1)
                prendiAppoggio(c, s);
            if (m == n)
                prendiAppoggio(c + 1, s + 1);

            float qIni = 0, qFin = 0;
            int nodoIni = 0, nodoFin = 0, pianoIni = T.Piano, pianoFin = T.Piano;
            bool rovescia = false;
            const int glob = L.Id.at(static_cast<std::size_t>(k)).Glob;
            if (parete) {
                int pp = 0, nn = 0;
                const auto muro = Modello.Muri.getMuroGlob(std::abs(glob), pp, nn);
                qIni = muro.Z1;
                qFin = muro.Z2;
                nodoIni = muro.Filo1;
                nodoFin = muro.Filo2;
                float lo = 0;
                M::Distanza(muro.X1, muro.Y1, muro.X2, muro.Y2, lo);
                t.LuOrizTratto[c] = lo;
                const float dz = muro.Z2 - muro.Z1;
                t.LuRealeTratto[c] = std::sqrt(lo * lo + dz * dz);
            } else {
                const auto asta = Modello.GestioneAste.getAstaGlob(glob);
                nodoIni = asta.Filo1;
                pianoIni = asta.Piano1;
                nodoFin = asta.Filo2;
                pianoFin = asta.Piano2;
                qIni = L.Quote.at(static_cast<std::size_t>(k));
                qFin = L.Quote.at(static_cast<std::size_t>(k) + 1);
                rovescia = !L.NonInvert.at(static_cast<std::size_t>(k));
            }
            t.TrattoInvertito[c] = inv != rovescia;
            if (t.TrattoInvertito[c]) {
                std::swap(qIni, qFin);
                std::swap(nodoIni, nodoFin);
                std::swap(pianoIni, pianoFin);
            }
            t.QuotaAppoggio[c] = qIni;
            t.QuotaAppoggio[c + 1] = qFin;
            if (s == 1) {
                t.NodoAppoggio[c] = nodoIni;
                t.PianoNodoAppoggio[c] = pianoIni;
            }
            t.NodoAppoggio[c + 1] = nodoFin;
            t.PianoNodoAppoggio[c + 1] = pianoFin;
            const float alzo = L.AlzoRad.at(static_cast<std::size_t>(k));
            t.InclinazioneAsta[s][m] = inv ? static_cast<float>(kDuePi - alzo) : alzo;
            t.LunghezzaAsta[s][m] = L.Luci.at(static_cast<std::size_t>(k));
            if (!parete) {
                t.LuRealeTratto[c] = L.Luci.at(static_cast<std::size_t>(k));
                t.LuOrizTratto[c] = std::fabs(std::cos(t.InclinazioneAsta[s][m]) * L.Luci.at(static_cast<std::size_t>(k)));
            }
        }
    }
    t.NumTratti = c;
    DimensionaDatiTravata(t, std::max(c, ncamp));

    // The column at every support: the fixed line of the column member a
    // node on a member stands on (members added to the model).
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        try {
            const auto nodo = Modello.GestioneNodi.getNodo(t.PianoNodoAppoggio[i], t.NodoAppoggio[i]);
            if (nodo.Tipo == 1 && nodo.AstaRif > 0) {
                const auto a = Modello.GestioneAste.getAsta1(t.PianoNodoAppoggio[i], nodo.AstaRif);
                if (a.TipoAsta == nubrel::TTipoAsta::Pilastro || a.TipoAsta == nubrel::TTipoAsta::Asta3DVerticale)
                    t.PilastroAppoggio[i] = a.Filo1;
            }
        } catch (const vantor::EMovra&) {
            t.PilastroAppoggio[i] = 0;
        }
    }

    // Heights and flanges.
    for (int i = 1; i <= t.NumTratti; ++i) {
        const int s = t.CampataTratto[i];
        const auto& campata = CampataTravata(t, s);
        const bool inv = campata.InvCampata;
        auto& h = t.AltezzeTratto[i];
        if (campata.TipoTra == 0) {
            t.FormaTratto[i] = 'P';
            h[0] = campata.ht;
            if (campata.Campata < 1) {
                const auto& par = pareti[static_cast<std::size_t>(s)];
                if (par.Elem.Conta() > 0) {
                    int pp = 0, nn = 0;
                    const auto muro = Modello.Muri.getMuroGlob(std::abs(par.Elem.Id[1].Glob), pp, nn);
                    const float a1 = AltezzaPilastro(Modello, muro.Filo1, T.Piano);
                    const float a2 = AltezzaPilastro(Modello, muro.Filo2, T.Piano);
                    h[1] = inv ? a2 : a1;
                    h[2] = inv ? a1 : a2;
                }
            }
        } else {
            const TSezioneTratto sez = SezioneTipologia(Modello, campata.TipoTra);
            t.FormaTratto[i] = sez.Forma;
            h[0] = sez.Altezza;
            h[1] = h[2] = 0;
            if (campata.ParInf.Num > 0) {
                try {
                    const auto muro = Modello.Muri.getMuro(campata.ParInf.Num, campata.ParInf.Pia);
                    const float a1 = AltezzaPilastro(Modello, muro.Filo1, T.Piano);
                    const float a2 = AltezzaPilastro(Modello, muro.Filo2, T.Piano);
                    h[1] = inv ? a2 : a1;
                    h[2] = inv ? a1 : a2;
                } catch (const vantor::EMovra&) {
                }
            }
            t.SpessoreAlaSup[i] = sez.AlaSup;
            t.SpessoreAlaInf[i] = sez.AlaInf;
        }
    }

    TracciaFacceTravata(t);
}

void TracciaFacceTravata(TDatiTravata& t)
{
    const TTravata& T = t.TravataCorrente;
    const int ncamp = T.Ncamp;
    // Supports along the line.
    float x = 0;
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        t.PuntoAppoggio[i] = {x, t.QuotaAppoggio[i]};
        if (i <= t.NumTratti)
            x += std::fabs(t.LuOrizTratto[i]);
    }

    // Faces and bar lines.
    x = 0;
    for (int i = 1; i <= t.NumTratti; ++i) {
        const int s = t.CampataTratto[i];
        const auto& campata = CampataTravata(t, s);
        const float lo = std::fabs(t.LuOrizTratto[i]);
        retta e{{x, t.QuotaAppoggio[i]}, {x + lo, t.QuotaAppoggio[i + 1]}};
        // The beam-line record keeps a span's level offsets in the line's
        // direction (the element generation turns them with an inverted
        // span), so they are taken as they stand.
        if (ncamp > 1) {
            e.s.Y += campata.DeltaZi;
            e.D.Y += campata.DeltaZf;
        }
        t.LineaEstradosso[i] = e;
        t.LineaIntradosso[i] = Parallela(e, -t.AltezzeTratto[i][0]);
        if (campata.Campata < 0 || campata.ParInf.Num > 0)
            t.LineaIntradosso[i] = {{e.s.X, e.s.Y - t.AltezzeTratto[i][1]}, {e.D.X, e.D.Y - t.AltezzeTratto[i][2]}};
        t.LineaFerriSup[i] = Parallela(e, -AsseFerriLinea(t));
        t.LineaFerriInf[i] = Parallela(t.LineaIntradosso[i], AsseFerriLinea(t));
        x += lo;
    }
}

// ---------------------------------------------------------------------------
const checkdata::TTravata_Campata& CampataTravata(const TDatiTravata& t, int s)
{
    const auto& v = t.TravataCorrente.Campate;
    if (s < 1 || s > static_cast<int>(v.size()))
        throw vantor::ERangeError("campata " + std::to_string(s));
    return v[static_cast<std::size_t>(s - 1)];
}

const checkdata::TTravata_Appoggio& AppoggioTravata(const TDatiTravata& t, int i)
{
    const auto& v = t.TravataCorrente.Appoggi;
    if (i < 1 || i > static_cast<int>(v.size()))
        throw vantor::ERangeError("appoggio " + std::to_string(i));
    return v[static_cast<std::size_t>(i - 1)];
}

int NumeroCampateTravataDisegno(const TDatiTravata& t) { return t.NumTratti; }

float PrimaLarghezzaAppoggioTravata(const TDatiTravata& t, int i)
{
    if (t.Dimpin[i] != 0)
        return t.Dimpin[i];
    if (t.TravataCorrente.Piano > 0 || i == 1 || i == t.NumTratti + 1)
        return t.Dimpsu[i];
    return 0;
}

float SporgenzaTraveOrtogonale(const TDatiTravata& t, int i)
{
    const auto& ap = t.TravataCorrente.Appoggi;
    if (i == 1) {
        const float d = ap.at(0).DimTraOrt;
        return d > 0 ? (d - t.Dimpin[1]) / 2 : 0;
    }
    if (i == t.NumTratti + 1) {
        const float d = ap.at(static_cast<std::size_t>(t.TravataCorrente.Ncamp)).DimTraOrt;
        return d > 0 ? (d - t.Dimpin[i]) / 2 : 0;
    }
    return 0;
}

float SecondaLarghezzaAppoggioTravata(const TDatiTravata& t, int i) { return t.Dimpsu[i]; }
float LarghezzaAppoggioTravataGrezza(const TDatiTravata& t, int i) { return t.Dimpin[i]; }
float AscissaAppoggioTravata(const TDatiTravata& t, int i) { return t.PuntoAppoggio[i].X; }

float AscissaAppoggioAllineataTravata(const TDatiTravata& t, int i)
{
    float x = t.PuntoAppoggio[i].X;
    auto pieno = [](uint8_t n) { return n == checkdata::NP_PilCa || n == checkdata::NP_PilM; };
    if (t.Dimpsu[i] > 0 && t.Dimpin[i] > 0 && pieno(t.NatPilIn[i]) && pieno(t.NatPilSu[i])) {
        const float d = t.Dimpsu[i] / 2 - t.Dimpin[i] / 2;
        if (t.FilFis[i] == 1)
            x += d;
        else if (t.FilFis[i] == 3)
            x -= d;
    }
    return x;
}

void AscissaAsseAppoggioTravata(const TDatiTravata& t, int i, float& x)
{
    if ((i == 1 || i == t.NumTratti + 1) && PrimaLarghezzaAppoggioTravata(t, i) == 0)
        return;
    if (t.Dimpin[i] > 0)
        x = (t.FerriPilInfDx[i].s.X + t.FerriPilInfSx[i].s.X) / 2;
    else
        x = t.PuntoAppoggio[i].X;
}

float QuotaAppoggioTravata(const TDatiTravata& t, int i) { return t.PuntoAppoggio[i].Y; }
float CodiceAppoggioTravata(const TDatiTravata& t, int i) { return static_cast<float>(t.NodoAppoggio[i]); }

void ContornoAppoggioTravata(const TDatiTravata& t, int i, vantor::TVetPointS& Punti)
{
    const auto& campata = CampataTravata(t, t.CampataTratto[i]);
    retta in = t.LineaIntradosso[i];
    const retta& es = t.LineaEstradosso[i];
    if (campata.ParInf.Num > 0) {
        in.s.Y = es.s.Y - t.AltezzeTratto[i][0];
        in.D.Y = es.D.Y - t.AltezzeTratto[i][0];
    }
    Punti = {in.s, in.D, es.D, es.s};
}

int TipoAppoggioTravata(const TDatiTravata& t, int i) { return t.CampataTratto[i]; }

float AscissaFerroCampataTravata(const TDatiTravata& t, int n)
{
    int k = 0;
    for (int s = 1; s <= t.TravataCorrente.Ncamp; ++s)
        for (long long m = 1; m < t.PosizioneAsta[s].Conta(); ++m)
            if (t.PosizioneAsta[s][m] > 0 && ++k == n)
                return t.InclinazioneAsta[s][m];
    return 0;
}

int CampataAllAscissaTravata(const TDatiTravata& t, float x)
{
    for (int i = 1; i <= t.NumTratti; ++i)
        if (M::confrS(t.PuntoAppoggio[i].X, x, 2) <= 0 && M::confrS(x, t.PuntoAppoggio[i + 1].X, 2) <= 0)
            return i;
    return -1;
}

float AngoloAppoggioTravata(const TDatiTravata& t, int i)
{
    if (t.Dimpin[i] > 0 || t.Dimpsu[i] > 0)
        return static_cast<float>(-M::PiGreco / 2);
    return static_cast<float>(-M::RotazRad(t.LineaEstradosso[i].s, t.LineaIntradosso[i].s));
}

bool FlagAppoggioTravata(const TDatiTravata& t, int i) { return t.TrattoInvertito[i] != 0; }

void DatiCampataTravata(const TDatiTravata& t, int i, TPointS& P1, TPointS& P2, TPointS& P3, TPointS& P4)
{
    P1 = t.FacciaPilSupSx[i].s;
    P2 = t.FacciaPilSupSx[i].D;
    P3 = t.FacciaPilSupDx[i].s;
    P4 = t.FacciaPilSupDx[i].D;
}

void EstremiCampataTravata(const TDatiTravata& t, int i, TPointS& P1, TPointS& P2, TPointS& P3, TPointS& P4)
{
    P1 = t.FacciaPilInfSx[i].s;
    P2 = t.FacciaPilInfSx[i].D;
    P3 = t.FacciaPilInfDx[i].s;
    P4 = t.FacciaPilInfDx[i].D;
    if (i == 1) {
        const float e = SporgenzaTraveOrtogonale(t, 1);
        P1.X -= e;
        P2.X -= e;
    }
    if (i == t.NumTratti + 1) {
        const float e = SporgenzaTraveOrtogonale(t, t.NumTratti + 1);
        P3.X += e;
        P4.X += e;
    }
}

void EstremiFerriCampataTravata(const TDatiTravata& t, int i, float& Alto, float& Basso)
{
    Alto = std::max({t.FacciaPilSupDx[i].s.Y, t.FacciaPilSupDx[i].D.Y, t.FacciaPilSupSx[i].s.Y,
                     t.FacciaPilSupSx[i].D.Y});
    Basso = std::min({t.FacciaPilInfDx[i].s.Y, t.FacciaPilInfDx[i].D.Y, t.FacciaPilInfSx[i].s.Y,
                      t.FacciaPilInfSx[i].D.Y});
}

checkdata::TStaffature StaffeCampataTravata(const TDatiTravata& t, int s)
{
    if (s >= 1 && s <= static_cast<int>(t.StaffeRilevate.size()) &&
        t.StaffeRilevate[static_cast<std::size_t>(s - 1)].NumBlocchi > 0)
        return t.StaffeRilevate[static_cast<std::size_t>(s - 1)];
    if (s < 1 || s > static_cast<int>(t.Campate.size()))
        throw vantor::ERangeError("campata " + std::to_string(s));
    const auto& c = t.Campate[static_cast<std::size_t>(s - 1)];
    return checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
}

void PosizioniFerriSezioneCampata(const TDatiTravata& t, const TCampata& Campata, int s, float& Luce,
                                  std::vector<std::vector<float>>& Posizioni)
{
    // The schedule counts the same stirrups (checks::NumeroStaffe).
    Luce = checks::LuceStaffeCampata(Campata);
    Posizioni = checks::PosizioniStaffeCampata(StaffeCampataTravata(t, s), Luce, CampataTravata(t, s).InvCampata);
}

} // namespace drawings
