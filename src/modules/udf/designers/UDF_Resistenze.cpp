#include "modules/udf/designers/UDF_Resistenze.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/CoefficientiAcciaio.h"
#include "platform/vantor/Errori.h"

namespace udf::progettisti {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct TSerie {
    int d;
    double d0, As, s, e;
};
// Holes d + 1 up to M14, d + 2 up to M24, d + 3 above (EN 1090-2 normal
// holes); the nuts of ISO 4032.
constexpr TSerie Serie[] = {
    {12, 13, 84.3, 18, 19.85}, {14, 15, 115, 21, 22.78},  {16, 18, 157, 24, 26.17},
    {18, 20, 192, 27, 29.56},  {20, 22, 245, 30, 32.95},  {22, 24, 303, 34, 37.29},
    {24, 26, 353, 36, 39.55},  {27, 30, 459, 41, 45.2},   {30, 33, 561, 46, 50.85},
};

// A distance compared with its least value: the value typed at the least
// one passes, however the product 1.2 d0 rounds.
bool SottoIlMinimo(double v, double minimo) { return v > 0 && v < minimo - 1e-9 * std::max(1.0, minimo); }

thread_local vantor::TNormativa NormaCorrente = vantor::TNormativa::DM2018;

} // namespace

TCoefficientiAcciaioUnioni CoefficientiAcciaioUnioni(vantor::TNormativa norma)
{
    // A joint designed to EN 1993-1-8 under an older code takes the
    // factors of the code its rules come from, never fewer than the NTC's.
    const auto c = vantor::CoefficientiAcciaio(norma);
    const auto ntc = vantor::CoefficientiAcciaio(vantor::TNormativa::DM2018);
    return {std::max(c.M0, ntc.M0), std::max(c.M1, ntc.M1), std::max(c.M2, ntc.M2)};
}

vantor::TNormativa NormaUnioni() { return NormaCorrente; }

TNormaUnioni::TNormaUnioni(vantor::TNormativa norma) : Precedente(NormaCorrente) { NormaCorrente = norma; }

TNormaUnioni::~TNormaUnioni() { NormaCorrente = Precedente; }

double GammaM0() { return CoefficientiAcciaioUnioni(NormaCorrente).M0; }
double GammaM1() { return CoefficientiAcciaioUnioni(NormaCorrente).M1; }
double GammaM2() { return CoefficientiAcciaioUnioni(NormaCorrente).M2; }

double DiametroBussola(const TBullone& b) { return b.e + 0.3 * b.s; }

TBullone Bullone(int diametro, const std::string& classe)
{
    TBullone b;
    bool trovato = false;
    for (const auto& s : Serie)
        if (s.d == diametro) {
            b.d = s.d, b.d0 = s.d0, b.As = s.As, b.s = s.s, b.e = s.e;
            trovato = true;
        }
    if (!trovato)
        throw vantor::EMovra("Bullone M" + std::to_string(diametro) + " non previsto (da M12 a M30)");
    const struct {
        const char* c;
        double fub, fyb;
    } classi[] = {{"4.6", 400, 240}, {"4.8", 400, 320}, {"5.6", 500, 300}, {"5.8", 500, 400},
                  {"6.8", 600, 480}, {"8.8", 800, 640}, {"10.9", 1000, 900}};
    for (const auto& c : classi)
        if (classe == c.c) {
            b.fub = c.fub, b.fyb = c.fyb, b.Classe = classe;
            return b;
        }
    throw vantor::EMovra("Classe del bullone \"" + classe + "\" non prevista");
}

double ResistenzaTaglio(const TBullone& b, bool pianoSulFiletto)
{
    if (!pianoSulFiletto)
        return 0.6 * b.fub * (kPi * b.d * b.d / 4) / GammaM2();
    const bool alto = b.Classe == "4.6" || b.Classe == "5.6" || b.Classe == "8.8";
    return (alto ? 0.6 : 0.5) * b.fub * b.As / GammaM2();
}

double ResistenzaTrazione(const TBullone& b) { return 0.9 * b.fub * b.As / GammaM2(); }

double ResistenzaPunzonamento(const TBullone& b, double tp, double fu) { return 0.6 * kPi * b.dm() * tp * fu / GammaM2(); }

TTStubAngolare TStubAngolare(double m, double e, double ba, int nb, double As, double Ft, double ta, double fy,
                             double Lb)
{
    TTStubAngolare t;
    t.m = m, t.n = std::min(e, 1.25 * m), t.leff = 0.5 * ba;
    if (!(t.m > 0 && t.n > 0 && t.leff > 0 && ta > 0 && nb > 0))
        return t;
    const double Mpl = 0.25 * t.leff * ta * ta * fy / GammaM0();
    t.FT3 = nb * Ft;
    t.LbStella = 8.8 * m * m * m * As * nb / (t.leff * ta * ta * ta);
    t.Leva = Lb <= t.LbStella;
    t.FT1 = (t.Leva ? 4 : 2) * Mpl / m;
    t.FT2 = t.Leva ? (2 * Mpl + t.n * t.FT3) / (m + t.n) : 0;
    t.FTRd = std::min(t.FT1, t.FT3);
    if (t.Leva)
        t.FTRd = std::min(t.FTRd, t.FT2);
    t.Calcolato = true;
    return t;
}

TRifollamento Rifollamento(const TBullone& b, double t, double fu, double e1, double p1, double e2, double p2)
{
    TRifollamento r;
    // The least αd and k1 of the bolt's end and inner roles that apply.
    double alfaD = 1e9;
    if (e1 > 0)
        alfaD = std::min(alfaD, e1 / (3 * b.d0));
    if (p1 > 0)
        alfaD = std::min(alfaD, p1 / (3 * b.d0) - 0.25);
    r.alfaB = std::min({alfaD, b.fub / fu, 1.0});
    r.k1 = 2.5;
    if (e2 > 0)
        r.k1 = std::min(r.k1, 2.8 * e2 / b.d0 - 1.7);
    if (p2 > 0)
        r.k1 = std::min(r.k1, 1.4 * p2 / b.d0 - 1.7);
    r.FbRd = r.k1 > 0 && r.alfaB > 0 ? r.k1 * r.alfaB * fu * b.d * t / GammaM2() : 0;
    return r;
}

double ResistenzaSaldaturaUnitaria(double fu, double betaW) { return fu / (std::sqrt(3.0) * betaW * GammaM2()); }

double ResistenzaSaldatura(double a, double fu, double betaW) { return ResistenzaSaldaturaUnitaria(fu, betaW) * a; }

double ChiCurvaC(double Lcr, double i, double fy)
{
    const double lam = Lcr / i / (93.9 * std::sqrt(235 / fy));
    if (lam <= 0.2)
        return 1;
    const double phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lam * lam)));
}

double Fcd(double fck) { return AlfaCC * fck / GammaC; }

double AlfaAppoggio(double B, double L, double Bs, double Ls, double h)
{
    if (B <= 0 || L <= 0)
        return 0;
    double k = std::min({Bs / B, Ls / L, 3.0});
    if (h > 0)
        k = std::min({k, (B + h) / B, (L + h) / L});
    return std::clamp(k, 1.0, 3.0);
}

double Fjd(double fck, double alfa) { return 2.0 / 3.0 * alfa * Fcd(fck); }

double LarghezzaAggiuntiva(double t, double fy, double fjd) { return t * std::sqrt(fy / (3 * fjd * GammaM0())); }

double AreaEfficaceI(double h, double b, double tw, double tf, double c, double B, double L)
{
    const double ala = std::min(b + 2 * c, B) * std::min(tf + 2 * c, std::max(0.0, (L - h) / 2 + tf + c));
    const double anima = std::max(h - 2 * tf - 2 * c, 0.0) * std::min(tw + 2 * c, B);
    return 2 * ala + anima;
}

int ControllaDistanze(double d0, double e1, double e2, double p1, double p2)
{
    if (SottoIlMinimo(e1, 1.2 * d0))
        return ERR_E1;
    if (SottoIlMinimo(e2, 1.2 * d0))
        return ERR_E2;
    if (SottoIlMinimo(p1, 2.2 * d0))
        return ERR_P1;
    if (SottoIlMinimo(p2, 2.4 * d0))
        return ERR_P2;
    return ERR_Nessuno;
}

std::string TestoErrore(int codice)
{
    switch (codice) {
    case ERR_Nessuno: return "";
    case ERR_E1: return "Distanza del foro dal bordo nella direzione della forza (e1) minore di 1,2 d0";
    case ERR_E2: return "Distanza del foro dal bordo ortogonale alla forza (e2) minore di 1,2 d0";
    case ERR_P1: return "Passo dei fori nella direzione della forza (p1) minore di 2,2 d0";
    case ERR_P2: return "Passo dei fori ortogonale alla forza (p2) minore di 2,4 d0";
    case ERR_NessunBullone: return "Nessun numero di bulloni verifica l'unione";
    case ERR_NessunoSpessoreBase: return "Nessuno spessore della piastra di base verifica l'unione";
    case ERR_ColonnaInTrazione:
        return "Colonna in trazione: la piastra di base è progettata per la sola compressione sul calcestruzzo";
    case ERR_NessunoSpessoreFlangia: return "Nessuno spessore della flangia verifica l'unione";
    case ERR_DatiNonValidi: return "Dati dell'unione non validi";
    case ERR_SpazioInsufficiente: return "Spazio insufficiente per la piastra";
    case ERR_MomentoAsseDebole:
        return "Momento attorno all'asse debole della colonna: la piastra di base non è progettata per esso";
    case ERR_NessunCollegamentoControvento:
        return "Nessun numero di bulloni e nessuno spessore del fazzoletto verificano il collegamento del controvento";
    case ERR_NessunCoprigiunto:
        return "Nessun numero di bulloni e nessuno spessore dei coprigiunti verificano il giunto";
    case ERR_ControventiNonInLinea:
        return "Fazzoletto dei controventi: previsto per controventi a due a due in linea attraverso il nodo";
    case ERR_NessunaFlangiaColonna:
        return "Nessuno spessore delle flange e nessun diametro dei bulloni verificano il giunto";
    case ERR_NessunaTestaColonna:
        return "Nessuno spessore della piastra di testa e nessun diametro dei bulloni verificano il giunto";
    case ERR_NessunaSedia: return "Nessuno spessore degli irrigidimenti della sedia verifica il giunto";
    case ERR_NessunaTestaCA:
        return "Nessuno spessore e nessuna lunghezza della piastra d'appoggio né diametro dei tirafondi verificano il giunto";
    case ERR_NessunaFlangiaCA:
        return "Nessuno spessore della flangia e nessun diametro dei tirafondi verificano il giunto";
    case ERR_MomentoDeboleTrave:
        return "Momento attorno all'asse debole della trave: la flangia non è progettata per esso";
    case ERR_SezioneClasse4:
        return "Sezione del profilo di classe 4 (parti compresse snelle): la resistenza della sezione efficace non è "
               "calcolata, il giunto saldato di testa non è progettato";
    case ERR_SaldaturaTesta:
        return "La sezione del profilo al giunto saldato di testa non regge le sollecitazioni";
    case ERR_SaldaturaSovrapposizione:
        return "Nessuna gola delle saldature d'angolo dell'arcareccio sulla trave d'appoggio regge le sue azioni";
    case ERR_BulloniSovrapposizione:
        return "I bulloni dell'arcareccio non trovano posto sulle ali sovrapposte";
    case ERR_FacciaSaldatura:
        return "La trave non trova posto sulla faccia d'appoggio del giunto saldato di testa: servirebbero "
               "intagli o irrigidimenti, non progettati";
    case ERR_FazzolettoTesta:
        return "Il fazzoletto del controvento non trova posto fra i bulloni della piastra di testa";
    case ERR_CalcestruzzoTirafondi:
        return "Calcestruzzo attorno ai tirafondi non verificato: ancoraggio insufficiente";
    case ERR_A1: return "Interasse dei connettori parallelo alla fibratura (a1) minore del minimo di EN 1995-1-1";
    case ERR_A2: return "Interasse dei connettori ortogonale alla fibratura (a2) minore del minimo di EN 1995-1-1";
    case ERR_A3t: return "Distanza dall'estremità sollecitata (a3,t) minore del minimo di EN 1995-1-1";
    case ERR_A3c: return "Distanza dall'estremità scarica (a3,c) minore del minimo di EN 1995-1-1";
    case ERR_A4t: return "Distanza dal bordo sollecitato (a4,t) minore del minimo di EN 1995-1-1";
    case ERR_A4c: return "Distanza dal bordo scarico (a4,c) minore del minimo di EN 1995-1-1";
    case ERR_A4cDueVersi:
        return "Distanza dal bordo inferiore (a4,c) minore del minimo del bordo sollecitato (a4,t) di EN 1995-1-1: "
               "la forza ortogonale alla fibratura cambia verso e sollecita anche quel bordo";
    case ERR_A3cDueVersi:
        return "Distanza dall'estremità scarica (a3,c) minore del minimo dell'estremità sollecitata (a3,t) di "
               "EN 1995-1-1: la forza lungo la fibratura cambia verso e sollecita anche quell'estremità";
    case ERR_AnimaColonnaSnella:
        return "Anima della colonna troppo snella (d/tw oltre 69 ε): la flangia sull'ala della colonna non è "
               "progettata";
    case ERR_PannelloColonna:
        return "Pannello d'anima della colonna non verificato a taglio, anche con le costole trasversali e il piatto "
               "d'anima supplementare: la flangia sull'ala della colonna non è progettata";
    case ERR_NessunaSquadretta:
        return "Nessuna squadretta dell'elenco e nessun numero di bulloni verificano l'unione";
    case ERR_SpazioSquadrette:
        return "Le squadrette non trovano posto sull'anima della trave fra le ali (o gli intagli) e sulla faccia "
               "d'appoggio";
    case ERR_NessunCoprigiuntoAli:
        return "Nessun coprigiunto delle ali superiori dell'elenco verifica il momento delle travi secondarie";
    case ERR_SpazioCoprigiuntoAli:
        return "I bulloni del coprigiunto non trovano posto sulle ali superiori delle travi secondarie";
    case ERR_FlangiaFraLeAli:
        return "La flangia non trova posto sull'anima della colonna fra i raccordi delle ali";
    case ERR_NessunaSediaAngolare:
        return "Nessun angolare della sedia dell'elenco e nessun numero di bulloni verificano la sedia sotto la "
               "flangia";
    case ERR_SpazioSediaAngolare:
        return "I bulloni della sedia non trovano posto sull'angolare fra le ali della colonna";
    case ERR_ImbottituraSpessa:
        return "Imbottiture più spesse di quanto il coprigiunto prevede: i due profili sono troppo diversi";
    case ERR_FazzolettoSuEstensione:
        return "Fazzoletto del controvento sul lato dell'estensione della flangia: fazzoletto ed estensione si "
               "sovrappongono";
    case ERR_AnimaSottoFazzoletti:
        return "Anima della colonna non verificata sotto le saldature dei fazzoletti dei controventi";
    case ERR_SpazioSediaAla:
        return "I bulloni della sedia non trovano posto sull'ala della colonna ai lati dell'anima";
    case ERR_SpazioChiaveNervatura:
        return "Nervatura: i bulloni sono troppo vicini alla faccia d'appoggio e alle saldature della nervatura per la "
               "chiave a bussola che li serra: allontanarli dalla faccia (gioco o distanza dal bordo maggiori) o "
               "ridurre il diametro";
    case ERR_SpazioChiaveAliColonna:
        return "Nervatura sull'anima della colonna: i bulloni restano fra le ali della colonna, dove lo spazio lungo "
               "il loro asse non basta a montarli e serrarli";
    case ERR_ConnettoreNonPrevisto: return "Viti di diametro fino a 6 mm non previste: vanno verificate come chiodi";
    case ERR_TiroNonPrevisto:
        return "Forza lungo i connettori: prevista per bulloni da M12 a M30, di classe 4.6, 5.6, 6.8, 8.8 o 10.9, "
               "attraverso una piastra d'acciaio";
    default: return "Errore " + std::to_string(codice) + " del progettista";
    }
}

} // namespace udf::progettisti
