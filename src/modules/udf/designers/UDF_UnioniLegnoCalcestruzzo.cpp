// A timber column's foot fixed to concrete by a steel base plate: the
// plate's bearing on the concrete, its bending under the anchors' pull,
// the welds of the slotted plate or of the socket's walls on it, the
// anchors' steel and the concrete round them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

namespace {

constexpr double kPiB = 3.14159265358979323846;

std::string SulSupporto(const TDatiPiastraBaseLegno& d)
{
    return PreposizionePiastraLegno(d, "su") + " " + SupportoPiastraLegno(d);
}
std::string AlSupporto(const TDatiPiastraBaseLegno& d)
{
    return PreposizionePiastraLegno(d, "a") + " " + SupportoPiastraLegno(d);
}

// The edge distance of an anchor: 1.5 d0 up to whole 5 mm.
double DistanzaBordoBase(double d0) { return 5 * std::ceil(1.5 * d0 / 5 - 1e-9); }

// The anchors' support as the concrete's check rows name it.
std::string SupportoTirafondi(const TDatiPiastraBaseLegno& d)
{
    return d.Muro                 ? "nel muro"
           : d.Faccia || d.Appoggio ? (d.SuTrave ? "nella trave" : "nella colonna")
           : d.ColonnaSotto > 0   ? "nella colonna"
                                  : "nel plinto";
}

std::string NonSta(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& r)
{
    if (d.Muro && !(d.Bs > 0))
        return "la " + NomePiastraLegno(d) + " " + Mm(r.B) + " x " + Mm(r.L) + " mm con i tirafondi " + r.Descrizione +
               " non sta " + SulSupporto(d) + ": il muro termina al nodo e la sua faccia non prosegue oltre la trave";
    return "la " + NomePiastraLegno(d) + " " + Mm(r.B) + " x " + Mm(r.L) + " mm con i tirafondi " + r.Descrizione +
           " non sta " + SulSupporto(d) + " (" + Mm(d.Bs) + " x " + Mm(d.Ls) + " mm" + (d.Faccia ? " di faccia" : "") +
           ")";
}

// The plate's T-stub figures kept with it, and the prying force Q at the
// anchors' row under the pull F of the plate's two T-stubs (the plate's
// plastic moment 0.25 leff t² fy / γM0 at each end of the row).
void TStubPiastra(const TTStubAngolare& ts, const TAcciaioTirafondi& acc, double F, double fy, TPiastraBaseLegno& r)
{
    r.n = ts.n, r.LbStella = ts.LbStella, r.Leva = ts.Leva;
    r.FT1Rd = ts.FT1, r.FT2Rd = ts.FT2, r.FT3Rd = ts.FT3, r.FTRd = ts.FTRd, r.NtRd = 2 * ts.FTRd;
    r.FtRdTirafondo = acc.FtRd;
    r.FvRdTirafondo = acc.FvRd;
    if (F > 0) {
        const double t = r.Spessore;
        const double Mpl = 0.25 * r.leff * t * t * fy / GammaM0();
        r.Q = r.Leva && r.n > 0 ? std::max(0.0, (F / 2 * r.m - 2 * Mpl) / r.n) : 0.0;
    }
}

// The most pulled anchor's tension r.Ft, each anchor's shear r.Fv, both
// together, and the plate's bearing at its hole, e from its edges.
void VerificheTirafondiPiastra(const TBullone& bu, const TAcciaioTirafondi& acc, double fu, TPiastraBaseLegno& r,
                               std::vector<TVerifica>& v)
{
    if (r.Ft > 0)
        v.push_back({"Tirafondo più teso a trazione", r.Ft, acc.FtRd, true});
    v.push_back({"Tirafondo a taglio", r.Fv, acc.FvRd, true});
    v.push_back({"Tirafondo a trazione e taglio", acc.Interazione(r.Ft, r.Fv), 1.0, true});
    r.FbRd = Rifollamento(bu, r.Spessore, fu, r.e, 0, r.e, 0).FbRd;
    v.push_back({"Rifollamento della piastra al foro del tirafondo", r.Fv, r.FbRd, r.FbRd > 0});
}

// The concrete round the anchors: c gives the plate's outline on the face,
// the anchors' pull and the shear, the rest is the plate's; a support too
// thin for the anchors' depth fails by name.
void VerificheCalcestruzzoPiastra(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& r,
                                  TDatiCalcestruzzoTirafondi c, std::vector<TVerifica>& v)
{
    c.hef = r.hef;
    c.hSupporto = d.hSupporto;
    c.fck = d.fck;
    c.DistBordo = r.e;
    c.Diametro = r.Diametro;
    c.Nlato = 2 * r.Ft;
    c.Ft = r.Ft;
    c.Tipo = TTipoTirafondi::Testa;
    c.Supporto = SupportoTirafondi(d);
    if (r.hef > 0) {
        for (auto& x : VerificheCalcestruzzoTirafondi(c))
            v.push_back(std::move(x));
    } else
        v.push_back({"Calcestruzzo: profondità di ancoraggio " + c.Supporto, 0, 0, false, TUnitaVerifica::Lunghezza});
}

// The wall's own concrete under an area b1 x d1 the plate presses on its
// face (EN 1992-1-1 6.7): FRdu = Ac0 fcd √(Ac1 / Ac0) <= 3 fcd Ac0, Ac1
// of Ac0's shape about the same centre, spread over the wall's depth h
// behind the face (b2 − b1 and d2 − d1 at most h) within the face: `lati`
// each side of the centre, `sotto` below it and `sopra` above it.
double PressioneLocalizzataMuro(double b1, double d1, double lati, double sotto, double sopra, double h, double fck)
{
    if (!(b1 > 0 && d1 > 0))
        return 0;
    const double b2 = std::min({3 * b1, b1 + h, 2 * lati});
    const double d2 = std::min({3 * d1, d1 + h, 2 * std::min(sotto, sopra)});
    const double k = std::max(1.0, std::min(b2 / b1, d2 / d1));
    return b1 * d1 * Fcd(fck) * k;
}

// The wall's row of that check.
inline constexpr const char* TestoPressioneMuro = "Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";

// A shoe's back plate on a concrete face (TDatiPiastraBaseLegno::Scarpa):
// r carries the anchor, the thickness and e.
TPiastraBaseLegno VerificaPiastraScarpa(const TDatiPiastraBaseLegno& d, TPiastraBaseLegno r, const TBullone& bu,
                                        const TAcciaioTirafondi& acc)
{
    const double t = r.Spessore, ts = d.tAnima, e = r.e;
    const double bo = d.b + 2 * ts;
    r.B = bo + 4 * e;
    r.L = d.h + ts;
    const double Ls = d.FiloSuperiore ? std::min(d.Ls, r.L) : d.Ls;
    if (r.B > d.Bs + 1e-9 || r.L > Ls + 1e-9) {
        r.Errore = ERR_SpazioInsufficiente;
        r.Messaggio = NonSta(d, r);
        return r;
    }
    // The two rows at least 2.2 d0 apart (EN 1993-1-8 Table 3.3).
    if (r.L - 2 * e < 2.2 * bu.d0 - 1e-9) {
        r.Errore = ERR_P1;
        r.Messaggio = "la " + NomePiastraLegno(d) + " alta " + Mm(r.L) + " mm pone le file dei tirafondi " +
                      acc.Descrizione + " a " + Mm(r.L - 2 * e) + " mm l'una dall'altra, meno di 2,2 d0 = " +
                      Mm(2.2 * bu.d0) + " mm";
        return r;
    }
    r.hef = std::min(200.0, d.hSupporto - 50);
    std::vector<TVerifica> v;
    r.Alfa = AlfaAppoggio(r.B, r.L, d.Bs, Ls, d.hSupporto);
    r.fjd = Fjd(d.fck, r.Alfa);
    r.c = LarghezzaAggiuntiva(t, d.fy, r.fjd);
    // The pressed block round the plate's end, t + c from the edge: under
    // the seat across the flaps' outline spread by c, under the uplift
    // the flaps' top ends alone, each spread by c both sides.
    const double alto = std::min(ts + r.c, r.L);
    const double sotto = std::min(bo + 2 * r.c, r.B), sopra = std::min({2 * (ts + 2 * r.c), bo + 2 * r.c, r.B});
    r.zC = alto / 2;
    r.z = r.L - e - r.zC;
    struct TSenso {
        double M, yN, Ac;
    };
    const TSenso sensi[] = {{d.V * d.Leva, ts + d.h / 2, sotto * alto}, {d.Vsu * d.Leva, d.h / 2, sopra * alto}};
    double peggiore = -1, tuttiTesi = 0;
    // Each block's largest force, for the wall's own check.
    double premuto[2] = {0, 0};
    for (const auto& s : sensi) {
        if (!(s.M > 0) && !(d.Nt > 0))
            continue;
        r.M = std::max(r.M, s.M);
        // The axial force a pull (+) and a thrust (-) at the beam's axis,
        // its moment about the block's centre with the seat's.
        for (const double N : {d.Nt, -d.Nt}) {
            double Ft = (s.M + N * (s.yN - r.zC)) / r.z, C = Ft - N;
            if (C < 0) {
                // Nothing pressed: both rows pulled, the far one the more.
                Ft = (s.M + N * (s.yN - e)) / (r.L - 2 * e), C = 0;
                tuttiTesi = std::max(tuttiTesi, N);
            }
            Ft = std::max(0.0, Ft);
            r.FtFila = std::max(r.FtFila, Ft);
            premuto[&s - sensi] = std::max(premuto[&s - sensi], C);
            const double R = r.fjd * s.Ac;
            if (C / R > peggiore)
                peggiore = C / R, r.FcEd = C, r.Aeff = s.Ac, r.NRd = R;
        }
    }
    if (peggiore < 0)
        r.Aeff = sotto * alto, r.NRd = r.fjd * r.Aeff;
    v.push_back({"Calcestruzzo compresso all'estremità premuta della piastra", r.FcEd, r.NRd, true});
    if (d.Muro) {
        // Each block on the wall's face: the seat's at the plate's lower
        // edge (the beam's axis ts + h / 2 above it, the face Ls high about
        // that axis), the uplift's at its top (the wall's top there when
        // the concrete ends at the plate's top); the worse of the two.
        const double giu = d.Ls / 2 - (ts + d.h / 2), su = d.FiloSuperiore ? 0.0 : d.Ls / 2 - d.h / 2;
        const double largo[2] = {sotto, sopra};
        const double centroSotto[2] = {giu + r.zC, giu + r.L - r.zC}, centroSopra[2] = {su + r.L - r.zC, su + r.zC};
        double FEd = 0, FRd = 0, peggio = -1;
        for (int i = 0; i < 2; ++i) {
            const double R =
                PressioneLocalizzataMuro(largo[i], alto, d.Bs / 2, centroSotto[i], centroSopra[i], d.hSupporto, d.fck);
            if (R > 0 && premuto[i] / R > peggio)
                peggio = premuto[i] / R, FEd = premuto[i], FRd = R;
        }
        v.push_back({TestoPressioneMuro, FEd, FRd, FRd > 0});
    }
    // The pulled row: beside each flap one anchor, e from the flap's face
    // and from the plate's two edges, m to the flap's fillet's toe.
    r.m = e - 0.8 * std::sqrt(2.0) * d.Gola;
    r.leff = std::min({2 * kPiB * r.m, kPiB * r.m + 2 * e, 4 * r.m + 1.25 * e, 2 * r.m + 0.625 * e + e});
    r.Lb = 8.0 * r.Diametro + t;
    const TTStubAngolare tst = TStubAngolare(r.m, e, 2 * r.leff, 1, acc.As, acc.FtRd, t, d.fy, r.Lb);
    TStubPiastra(tst, acc, r.FtFila, d.fy, r);
    if (r.FtFila > 0)
        v.push_back({"Piastra tirata dalla fila di tirafondi (T-stub)", r.FtFila, r.NtRd, tst.Calcolato});
    r.Ft = r.FtFila / 2 + r.Q;
    const double V = std::max(d.V, d.Vsu);
    r.Fv = V / 4;
    // Each flap's two fillets on the plate: half the seat's force along
    // them, its moment about the face and half the axial force across.
    r.Lw = d.h - 2 * d.Gola;
    r.fwRd = ResistenzaSaldatura(d.Gola, d.fu, d.BetaW);
    if (r.Lw > 0)
        r.fwEd = std::hypot(V / 2 / (2 * r.Lw), 6 * (V / 2 * d.Leva) / (2 * r.Lw * r.Lw) + d.Nt / 2 / (2 * r.Lw));
    v.push_back({"Saldature delle ali della scarpa sulla piastra d'attacco (per mm)", r.fwEd, r.fwRd, r.Lw > 0,
                 TUnitaVerifica::ForzaPerMm});
    VerificheTirafondiPiastra(bu, acc, d.fu, r, v);
    // The concrete round the anchors: x across the face, y up it, the
    // pulled row along y's far edge (the plate centred on the face).
    TDatiCalcestruzzoTirafondi c;
    c.B = r.B, c.L = r.L, c.Bs = d.Bs, c.Ls = Ls;
    c.Nt = tuttiTesi;
    // The seat's force down the face, the uplift up it.
    c.V = d.V, c.Vsu = d.Vsu, c.TaglioLungoL = true;
    VerificheCalcestruzzoPiastra(d, r, c, v);
    r.Verifiche = std::move(v);
    r.Progettato = true;
    return r;
}

} // namespace

std::string SupportoPiastraLegno(const TDatiPiastraBaseLegno& d)
{
    if (d.Muro)
        return "muro in calcestruzzo " + std::to_string(d.Portante);
    if (d.Faccia || d.Appoggio)
        return (d.SuTrave ? "trave in calcestruzzo " : "colonna in calcestruzzo ") + std::to_string(d.Portante);
    return d.ColonnaSotto > 0 ? "colonna in calcestruzzo " + std::to_string(d.ColonnaSotto) : "plinto";
}

std::string PreposizionePiastraLegno(const TDatiPiastraBaseLegno& d, const std::string& p)
{
    // A plinth and a wall are masculine.
    const bool plinto = d.Muro || (!d.Faccia && !d.Appoggio && d.ColonnaSotto <= 0);
    if (p == "su")
        return plinto ? "sul" : "sulla";
    if (p == "a")
        return plinto ? "al" : "alla";
    return plinto ? "nel" : "nella";
}

std::string NomePiastraLegno(const TDatiPiastraBaseLegno& d)
{
    return d.Faccia ? "piastra d'attacco" : d.Appoggio ? "piastra d'appoggio" : "piastra di base";
}

TPiastraBaseLegno VerificaPiastraBaseLegno(const TDatiPiastraBaseLegno& d, int diametro, double t)
{
    TPiastraBaseLegno r;
    r.Diametro = diametro;
    r.Spessore = t;
    // A wall ending at the node has no face beyond it: refused below by
    // its room.
    if (!(d.b > 0 && d.h > 0 && d.fck > 0 && (d.Bs > 0 || (d.Muro && d.Bs == 0)) && d.Ls > 0 && d.hSupporto > 0 && t > 0 && d.tAnima > 0 &&
          d.Nc >= 0 && d.Nt >= 0 && d.V >= 0)) {
        r.Errore = ERR_DatiNonValidi;
        r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    TBullone bu;
    try {
        bu = Bullone(diametro, d.Classe);
    } catch (const vantor::EMovra& e) {
        r.Errore = ERR_DatiNonValidi;
        r.Messaggio = e.what();
        return r;
    }
    const TAcciaioTirafondi acc = AcciaioTirafondi(TTipoTirafondi::Testa, diametro, d.Classe);
    r.Descrizione = acc.Descrizione;
    r.e = DistanzaBordoBase(bu.d0);
    if (d.Scarpa) {
        if (!(d.Leva >= 0 && d.Vsu >= 0)) {
            r.Errore = ERR_DatiNonValidi;
            r.Messaggio = TestoErrore(ERR_DatiNonValidi);
            return r;
        }
        return VerificaPiastraScarpa(d, r, bu, acc);
    }
    // The outline the plate carries: the column's, or the socket's with
    // its walls on the larger faces.
    const double bo = d.b + (d.Bicchiere ? 2 * d.tAnima : 0.0), ho = d.h;
    r.B = bo + 4 * r.e;
    r.L = d.AiLati ? ho : ho + 4 * r.e;
    // A column's head at the plate's top: the face as high as the plate.
    const double Ls = d.FiloSuperiore ? std::min(d.Ls, r.L) : d.Ls;
    if (r.B > d.Bs + 1e-9 || r.L > Ls + 1e-9) {
        r.Errore = ERR_SpazioInsufficiente;
        r.Messaggio = NonSta(d, r);
        return r;
    }
    // Beside the flaps only, the two anchors of each side along the seat
    // at least 2.2 d0 apart (EN 1993-1-8 Table 3.3).
    if (d.AiLati && r.L - 2 * r.e < 2.2 * bu.d0 - 1e-9) {
        r.Errore = ERR_P1;
        r.Messaggio = "la " + NomePiastraLegno(d) + " lunga " + Mm(r.L) + " mm pone i tirafondi " + acc.Descrizione +
                      " a " + Mm(r.L - 2 * r.e) + " mm l'uno dall'altro, meno di 2,2 d0 = " + Mm(2.2 * bu.d0) + " mm";
        return r;
    }
    r.hef = std::min(200.0, d.hSupporto - 50);
    std::vector<TVerifica> v;
    // The concrete under the plate, the outline spread by c.
    r.Alfa = AlfaAppoggio(r.B, r.L, d.Bs, Ls, d.hSupporto);
    r.fjd = Fjd(d.fck, r.Alfa);
    r.c = LarghezzaAggiuntiva(t, d.fy, r.fjd);
    r.Aeff = std::min(bo + 2 * r.c, r.B) * std::min(ho + 2 * r.c, r.L);
    r.NRd = r.fjd * r.Aeff;
    v.push_back({"Calcestruzzo a contatto con la piastra (compressione)", d.Nc, r.NRd, true});
    // A plate on a wall's face, centred on the beam's axis: the wall's
    // own concrete under the whole plate (the concrete ending at its top
    // where no wall stands above); a bearing's seat plate on the wall's
    // top likewise, spread down the wall within the top's width and length
    // about its centre.
    if (d.Muro && (d.Faccia || d.Appoggio))
        v.push_back({TestoPressioneMuro, d.Nc,
                     PressioneLocalizzataMuro(r.B, r.L, d.Bs / 2, d.Ls / 2, d.FiloSuperiore ? r.L / 2 : d.Ls / 2,
                                              d.hSupporto, d.fck),
                     true});
    // Each half of the plate beside the slotted plate or the socket's
    // wall: a T-stub of its two anchors, m to the fillet's toe.
    const double faccia = d.Bicchiere ? d.b / 2 + d.tAnima : d.tAnima / 2;
    r.m = r.B / 2 - r.e - faccia - 0.8 * std::sqrt(2.0) * d.Gola;
    const double cerchio = std::min(2 * kPiB * r.m, kPiB * r.m + 2 * r.e);
    const double altro = std::min(4 * r.m + 1.25 * r.e, 2 * r.m + 0.625 * r.e + r.e);
    r.leff = std::min(r.L, 2 * std::min(cerchio, altro));
    r.Lb = 8.0 * diametro + t;
    const TTStubAngolare ts = TStubAngolare(r.m, r.e, 2 * r.leff, 2, acc.As, acc.FtRd, t, d.fy, r.Lb);
    TStubPiastra(ts, acc, d.Nt, d.fy, r);
    if (d.Nt > 0)
        v.push_back({"Piastra tirata dai tirafondi (T-stub)", d.Nt, r.NtRd, ts.Calcolato});
    r.Ft = (d.Nt / 2 + r.Q) / 2;
    r.Fv = d.V / 4;
    // The fillets of the slotted plate (both faces) or of the socket's
    // walls (outside each): the uplift and the shear.
    r.Lw = d.LAnima - 2 * d.Gola;
    r.fwRd = ResistenzaSaldatura(d.Gola, d.fu, d.BetaW);
    if (r.Lw > 0)
        r.fwEd = std::hypot(d.Nt, d.V) / (2 * r.Lw);
    v.push_back({std::string(d.Appoggio    ? "Saldature delle ali sulla "
                             : d.Bicchiere ? "Saldature delle pareti del bicchiere sulla "
                                           : "Saldature della piastra inserita sulla ") +
                     NomePiastraLegno(d) + " (per mm)",
                 r.fwEd, r.fwRd, r.Lw > 0, TUnitaVerifica::ForzaPerMm});
    VerificheTirafondiPiastra(bu, acc, d.fu, r, v);
    // The concrete round the anchors: its rows along the plate's length
    // (the anchors of one half pulled together).
    TDatiCalcestruzzoTirafondi c;
    c.B = r.L, c.L = r.B, c.Bs = Ls, c.Ls = d.Bs;
    c.Nt = d.Nt + 2 * r.Q;
    c.V = d.V;
    VerificheCalcestruzzoPiastra(d, r, c, v);
    r.Verifiche = std::move(v);
    r.Progettato = true;
    return r;
}

TPiastraBaseLegno ProgettaPiastraBaseLegno(const TDatiPiastraBaseLegno& d)
{
    // Of the layouts that do not fit, the least is said.
    TPiastraBaseLegno ultima;
    bool entra = false, rifiutata = false;
    for (double t : d.Spessori)
        for (int dn : d.Diametri) {
            auto r = VerificaPiastraBaseLegno(d, dn, t);
            if (r.Progettato && r.Verificato())
                return r;
            if (r.Progettato)
                ultima = r, entra = true;
            else if (!entra && !rifiutata)
                ultima = r, rifiutata = true;
        }
    if (entra) {
        // What the engineer sees: the largest layout that fits, failing.
        ultima.Progettato = false;
        ultima.Errore = ERR_NessunoSpessoreBase;
        ultima.Messaggio = "nessuno spessore della " + NomePiastraLegno(d) + " (fino a " +
                           Mm(d.Spessori.empty() ? 0.0 : d.Spessori.back()) +
                           " mm) e nessun diametro dei tirafondi (fino a M" +
                           std::to_string(d.Diametri.empty() ? 0 : d.Diametri.back()) + ") verificano il fissaggio " +
                           AlSupporto(d);
    }
    return ultima;
}

void AllineaPiastraBaseLegno(const TDatiUnioneLegno& colonna, TDatiPiastraBaseLegno& f)
{
    // The window shows the force to 0.01 kN: read back as shown it is the
    // same force, not a new one.
    if (f.FColonna > 0 && colonna.F >= 0 && std::abs(colonna.F - f.FColonna) > 5) {
        const double k = colonna.F / f.FColonna;
        f.Nc *= k, f.Nt *= k, f.V *= k;
        f.FColonna = colonna.F;
    }
    f.tAnima = colonna.SpessorePiastra;
    // The slotted plate as deep as its rows across the grain and its edge
    // distances; the socket's walls as long as the column's larger side.
    f.LAnima = f.Bicchiere ? f.h
                           : std::max(0, colonna.Righe - 1) * colonna.Distanze.a2 + 2 * colonna.E2Piastra;
}

std::vector<std::filesystem::path> DisegnaPiastraBaseLegno(const std::filesystem::path& nome,
                                                         const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& p)
{
    if (!p.Progettato || !(p.B > 0 && p.L > 0))
        return {};
    // The plan at 1:5: the plate's length along x, its width along y, the
    // column's outline, the slotted plate or the socket's walls with their
    // fillets, the anchors' holes, the chains of their distances and the
    // legend above (real mm: 12.5 is 2.5 mm of paper).
    const double L = p.L, B = p.B, h = 12.5, mx = 120, my = 120;
    const std::vector<std::string> legenda{
        std::string(d.Faccia ? "Piastra d'attacco " : d.Appoggio ? "Piastra d'appoggio " : "Piastra di base ") +
            MmFoglio(B) + " x " + MmFoglio(L) +
            " x " + MmFoglio(p.Spessore) + " mm, fy " +
            CifreIntere(d.fy) + " N/mm2",
        "4 tirafondi " + p.Descrizione + " a testa (dado), hef " + MmFoglio(p.hef) + " mm, fori " +
            MmFoglio(Bullone(p.Diametro, d.Classe).d0) + " mm",
        std::string(d.Scarpa      ? "Ali e sede della scarpa sp. "
                    : d.Appoggio  ? "Ali dell'appoggio sp. "
                    : d.Bicchiere ? "Pareti del bicchiere sp. "
                                  : "Piastra inserita sp. ") +
            MmFoglio(d.tAnima) +
            " mm, 2 cordoni a = " + MmFoglio(d.Gola) + " mm",
        [&] {
            auto n = SupportoPiastraLegno(d);
            n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
            return n;
        }() + (d.Faccia ? ", faccia " : d.Muro ? ", testa " : " ") +
            MmFoglio(d.Bs) + " x " + MmFoglio(d.Ls) + " mm, fck " + CifreIntere(d.fck) + " N/mm2"};
    std::size_t lunga = 0;
    for (const auto& t : legenda)
        lunga = std::max(lunga, t.size());
    // The plate's frame: x along its length L, y across it; on a face the
    // length stands upright (the beam's depth), at a foot it lies along the
    // sheet. W x H the drawing's extent on the sheet.
    const bool ritta = d.Faccia;
    const double W = ritta ? B : L, H = ritta ? L : B;
    const double meta = 0.9 * h * static_cast<double>(lunga) / 2;
    const double xc = std::max(W / 2, meta - mx + 10);
    vantor::TImpaginato imp;
    ApriTavolaUnioneLegno(imp, nome, 5, "Unione in legno: tirafondi",
                          {"LEGNO", "PIASTRA", "SALDATURE", "CONNETTORI", "QUOTE", "TESTI"});
    imp.IngombroDisegno(mx + std::max(W + 40, xc + meta + 10), my + H + 40 + 30.0 * static_cast<double>(legenda.size()));
    const auto S = [&](double x, double y) {
        return vantor::TPointS{static_cast<float>(x + mx), static_cast<float>(y + my)};
    };
    const auto P = [&](double x, double y) { return ritta ? S(y, x) : S(x, y); };
    const auto Rett = [&](double x0, double y0, double x1, double y1, const char* layer) {
        const std::vector<vantor::TPointS> r{P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)};
        imp.PolyS(r, 4, 1, layer, 0);
    };
    Rett(0, 0, L, B, "PIASTRA");
    const double g = d.Gola;
    if (d.Scarpa) {
        // The beam on the seat at the plate's lower edge (x 0 upwards), the
        // seat across the flaps, each flap outside the beam with its
        // fillet outside.
        const double ts = d.tAnima;
        Rett(ts, (B - d.b) / 2, L, (B + d.b) / 2, "LEGNO");
        Rett(0, (B - d.b) / 2 - ts, ts, (B + d.b) / 2 + ts, "PIASTRA");
        for (double y : {(B - d.b) / 2 - ts, (B + d.b) / 2}) {
            Rett(0, y, L, y + ts, "PIASTRA");
            const double fuori = y < B / 2 ? y - g : y + ts;
            Rett(0, fuori, L, fuori + g, "SALDATURE");
        }
    } else if (d.Bicchiere) {
        Rett((L - d.h) / 2, (B - d.b) / 2, (L + d.h) / 2, (B + d.b) / 2, "LEGNO");
        for (double y : {(B - d.b) / 2 - d.tAnima, (B + d.b) / 2}) {
            Rett((L - d.h) / 2, y, (L + d.h) / 2, y + d.tAnima, "PIASTRA");
            const double fuori = y < B / 2 ? y - g : y + d.tAnima;
            Rett((L - d.h) / 2, fuori, (L + d.h) / 2, fuori + g, "SALDATURE");
        }
    } else {
        Rett((L - d.h) / 2, (B - d.b) / 2, (L + d.h) / 2, (B + d.b) / 2, "LEGNO");
        const double x0 = (L - d.LAnima) / 2, x1 = (L + d.LAnima) / 2;
        Rett(x0, (B - d.tAnima) / 2, x1, (B + d.tAnima) / 2, "PIASTRA");
        Rett(x0, (B - d.tAnima) / 2 - g, x1, (B - d.tAnima) / 2, "SALDATURE");
        Rett(x0, (B + d.tAnima) / 2, x1, (B + d.tAnima) / 2 + g, "SALDATURE");
    }
    const double d0 = Bullone(p.Diametro, d.Classe).d0;
    for (double x : {p.e, L - p.e})
        for (double y : {p.e, B - p.e}) {
            const auto c = P(x, y);
            imp.CerchioS(c.X, c.Y, static_cast<float>(d0 / 2), "CONNETTORI");
        }
    // A chain of dimensions on the sheet: a line, a tick at every station,
    // each length over its middle; below the drawing (along the sheet) or
    // left of it.
    const auto Catena = [&](const std::vector<double>& st, bool orizzontale, double pos) {
        const auto Q = [&](double u, double v) { return orizzontale ? S(u, v) : S(v, u); };
        const auto a = Q(st.front(), pos), b = Q(st.back(), pos);
        imp.LineaS(a.X, a.Y, b.X, b.Y, "QUOTE");
        for (std::size_t k = 0; k < st.size(); ++k) {
            const auto u = Q(st[k], pos - 8), v = Q(st[k], pos + 8);
            imp.LineaS(u.X, u.Y, v.X, v.Y, "QUOTE");
            if (k + 1 < st.size()) {
                const auto t = Q((st[k] + st[k + 1]) / 2, pos + (orizzontale ? -22 : 22));
                imp.Testo2S(MmFoglio(st[k + 1] - st[k]), "CC", t.X, t.Y, static_cast<float>(h),
                            orizzontale ? 0.f : 90.f, "TESTI");
            }
        }
    };
    Catena({0, p.e, W - p.e, W}, true, -45);
    Catena({0, p.e, H - p.e, H}, false, -45);
    for (std::size_t i = 0; i < legenda.size(); ++i) {
        const auto a = S(xc, H + 40 + 30.0 * static_cast<double>(legenda.size() - 1 - i));
        imp.Testo2S(legenda[i], "CC", a.X, a.Y, static_cast<float>(h), 0, "TESTI");
    }
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
