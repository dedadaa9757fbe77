// The report of a timber-concrete composite floor with deformable
// connection: the overall outcomes, then per span the design data, the
// actions, the checks at t = 0 and at t = inf and the deflections, each
// figure as the composite check stored it.
#include <cmath>

#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_TestoLegnoCls.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

void Riga(const std::string& t) { vantor::StampaGenCr3(t); }
void Vuote(int n = 1)
{
    for (int i = 0; i < n; ++i)
        vantor::StampaGenCr3({});
}
std::string B(const std::string& t) { return vantor::Rtf_B1 + t + vantor::Rtf_B0; }
std::string I(const std::string& t) { return vantor::Rtf_I1 + t + vantor::Rtf_I0; }
std::string U(const std::string& t) { return vantor::Rtf_S1 + t + vantor::Rtf_S0; }
// Figures, factors and stiffnesses.
// A figure that is no finite number (a solver fault) is said so, not
// printed as "NAN".
std::string N(double v) { return " " + (std::isfinite(v) ? floatS(v, 2) : std::string("non numerico")); }
std::string F(double v) { return " " + (std::isfinite(v) ? floatS(v, 3) : std::string("non numerico")); }
std::string K(double v) { return " " + TestoNumeroLegnoCls(v, 2, 1) + " "; }
// A factor in bold; a check that met no demand keeps its cap of 1000 out
// of the report, as the module's window does.
std::string Fs(double v, bool senzaDomanda) { return B(senzaDomanda ? std::string(" ") + TestoSenzaDomandaLegnoCls : F(v)); }
// A check holding a value that is no finite number failed: its reason.
std::string Fs(double v, bool senzaDomanda, bool nonNumerico)
{
    return nonNumerico ? B(std::string(" ") + TestoNonNumericoLegnoCls) : Fs(v, senzaDomanda);
}
// An outcome with its least factor, or "Non sollecitato" alone where no
// check met a demand.
std::string Esito(bool ok, const char* si, const char* no, double fs, bool senzaDomanda)
{
    if (senzaDomanda)
        return TestoSenzaDomandaLegnoCls;
    return std::string(ok ? si : no) + "  ( F.S.=" + floatS(fs, 3) + " )";
}
// The outcome of all spans of a time state; without spans (an empty or
// damaged output) no span was checked and none passed.
std::string EsitoGenerale(const TRisVerLegnoClsTempo& T)
{
    if (T.Elementi.empty())
        return TestoNessunaCampataLegnoCls;
    return Esito(T.Ok, "VERIFICATE", "NON VERIFICATE", T.FsMin, SenzaDomandaLegnoCls(T));
}

void BloccoTempo(const TRisVerLegnoClsTempo& T, const TRisultatoCampataLegnoCls& S, bool inf)
{
    Riga(U(inf ? "VERIFICHE AL TEMPO t=inf." : "VERIFICHE AL TEMPO t=0"));
    Vuote();
    Riga("Le entità delle rigidezze dei componenti del sistema misto legno e cls (tenendo presente che, nel "
         "proseguo, con l'indice \"1\" verranno indicati i valori relativi alla parte in cls e con l'indice \"2\" "
         "quelli relativi alle parti in legno) sono:");
    Riga("EJ1:" + K(T.EJ1) + "Nmmq");
    Riga("EJ2:" + K(T.EJ2) + "Nmmq");
    Riga("EA1:" + K(T.EA1) + "N");
    Riga("EA2:" + K(T.EA2) + "N");
    Riga("EJ0:" + K(T.EJ0) + "Nmmq");
    Riga("EA0:" + K(T.EA0) + "N");
    Riga("EJinf:" + K(T.EJinf) + "Nmmq");
    Vuote();
    Riga("I parametri necessari alla determinazione della rigidezza efficace del sistema sono:");
    Riga("Gamma 1:" + N(S.Gamma1));
    Riga("Gamma 2:" + N(S.Gamma2));
    Riga("a1:" + N(S.a1) + " mm");
    Riga("a2:" + N(S.a2) + " mm");
    Vuote();
    Riga("La rigidezza efficace del sistema è, pertanto:");
    Riga("EJeff:" + K(S.EJeff) + "Nmmq");
    Vuote();
    Riga("Si ottiene, a questo punto, il seguente valore per l'efficienza del sistema :");
    Riga("Efficienza del sistema di connessione:" + F(S.Efficienza));
    Vuote();
    Riga("La valutazione della rigidezza efficace consente la determinazione delle sollecitazioni agenti a livello "
         "della soletta di calcestruzzo e a livello delle travi in legno.");
    Vuote(2);
    Riga(U("VERIFICA TENSIONI CALCESTRUZZO"));
    Vuote();
    Riga("Sigma_1:" + N(S.Sigma1) + " MPa");
    Riga("Sigma_m1:" + N(S.SigmaM1) + " MPa");
    Riga("Sigma_1c:" + N(S.Sigma1c) + " MPa");
    Riga("Sigma_1t:" + N(S.Sigma1t) + " MPa");
    const auto senza = SenzaDomandaLegnoCls(S);
    const auto nn = NonNumericoLegnoCls(S);
    Riga("Fattore di sicurezza lembo compresso:" + Fs(S.FsCompresso, senza.Soletta, nn.Soletta));
    Riga("Fattore di sicurezza lembo teso:" + Fs(S.FsTeso, senza.Soletta, nn.Soletta));
    Vuote(2);
    Riga(U("VERIFICA TENSIONI LEGNO"));
    Vuote();
    Riga("Sigma_2:" + N(S.Sigma2) + " MPa");
    Riga("Sigma_m2:" + N(S.SigmaM2) + " MPa");
    Riga("Valore di sfruttamento a flessione:" + N(S.SfruttamentoFlessione));
    Riga("Fattore di sicurezza per le verifiche a flessione:" + Fs(S.FsFlessione, senza.Flessione, nn.Flessione));
    Riga("Tau_max:" + N(S.TauMax) + " MPa");
    Riga("Valore di sfruttamento a taglio:" + N(S.SfruttamentoTaglio));
    Riga("Fattore di sicurezza per le verifiche a taglio:" + Fs(S.FsTaglio, senza.Taglio, nn.Taglio));
    Vuote(2);
    Riga(U("VERIFICA CONNESSIONI"));
    Vuote();
    Riga("Il taglio max sul singolo connettore risulta pari a:");
    Riga("F:" + N(S.F) + " daN");
    Vuote();
    Riga("I valori caratteristici di rottura del connettore si determinano tramite le formulazioni impiegate per le "
         "unioni legno-acciaio ad un piano di taglio e con piastra spessa.");
    Riga("Rk:" + N(S.Rk) + " daN");
    Vuote();
    Riga("La resistenza di progetto del singolo connettore risulterà, quindi, pari a :");
    Riga("Rd:" + N(S.Rd) + " daN");
    Riga("Fattore di sicurezza per le verifiche del connettore:" + Fs(S.FsConnettore, senza.Connettore, nn.Connettore));
    Vuote(2);
}

void BloccoFrecce(const TRisVerLegnoClsTempo& T, const TRisultatoCampataLegnoCls& S, bool inf)
{
    Riga(inf ? "b) VERIFICHE AL TEMPO t=inf" : "a) VERIFICHE AL TEMPO t=0");
    Riga(std::string(inf ? "- Ktinf:" : "- Kt0:") + K(S.K) + "N/mm");
    Riga(std::string(inf ? "- (EJ)ef,ser,tinf:" : "- (EJ)ef,ser,t0:") + K(S.EJefSer) + "Nmmq");
    static const char* const nomi[3] = {"SLE rare", "SLE frequenti", "SLE quasi permanenti"};
    for (std::size_t f = 0; f < 3; ++f) {
        if (!T.VerFrecce[f])
            continue;
        const auto& b = S.Frecce[f];
        Riga(nomi[f]);
        Riga("- Freccia max assumibile:" + N(b.Limite) + " mm");
        Riga("- Freccia di calcolo:" + N(b.Freccia) + " mm");
        // No displacement: the factor is the check's cap, none of the span.
        Riga("- Fattore di sicurezza:" +
             (FrecciaNonNumericaLegnoCls(b)    ? std::string(" ") + TestoNonNumericoLegnoCls
              : FrecciaSenzaDomandaLegnoCls(b) ? std::string(" ") + TestoSenzaDomandaLegnoCls
                                               : N(b.Fs)));
        Vuote();
    }
}

} // namespace

void TRelazioneSolaio::RelazioneSolaioComposto(bool)
{
    const auto T0 = LeggiRisultatiLegnoCls(d_ou, false), TI = LeggiRisultatiLegnoCls(d_ou, true);
    CalcolaSezioni();
    // The data chapters of the full report; the reduced report has no tree.
    if (!Bool_ChiamanteEsterno)
        for (const auto& v : CreaAlberoCapitoli())
            EseguiCapitolo(v.Slot, v.Avanzamento, v.Scrittore);
    const std::string titolo = " Verifica solaio composto legno-cls con connessione deformabile";
    if (Bool_ChiamanteEsterno)
        TitoloCapitolo(titolo, true);
    else {
        vantor::IncrementaParagrafo(1);
        TitoloCapitolo(vantor::GeneraIndiceParagrafo() + "." + titolo, true);
    }
    // The check is made in service only, on beams propped while the
    // concrete is cast and cures: the report says so.
    Riga("Si descrive nel seguito solamente la verifica nell'unica fase di esercizio della struttura a cls maturato, "
         "supponendo, pertanto, che le travi di legno siano state puntellate durante l'intera fase di getto e di "
         "maturazione del cls.");
    Vuote();
    Riga("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :" + EsitoGenerale(T0));
    Riga("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :" + EsitoGenerale(TI));
    for (std::size_t i = 0; i < T0.Elementi.size(); ++i) {
        const auto& S0 = T0.Elementi[i];
        // A t = inf list shorter than the t = 0 one is a damaged output.
        if (i >= TI.Elementi.size())
            throw vantor::ERangeError("risultati a t=inf. della campata " + std::to_string(i + 1));
        const auto& SI = TI.Elementi[i];
        if (S0.AstaIn < 0 || S0.AstaIn >= locClass->NumAste() || S0.AstaFin < 0 || S0.AstaFin >= locClass->NumAste())
            throw vantor::ERangeError("aste della campata " + std::to_string(i + 1));
        Riga(B("VERIFICA TRATTO SOLAIO " + std::to_string(i + 1)));
        Riga(I("Nodo Iniziale :" + std::to_string(locClass->getAsta(S0.AstaIn).NodoI + 1) +
               " - Nodo Finale :" + std::to_string(locClass->getAsta(S0.AstaFin).NodoJ + 1)));
        Vuote();
        Riga("ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) " +
             Esito(S0.Ok, "VERIFICATA", "NON VERIFICATA", S0.FsMin, SenzaDomandaLegnoCls(S0).Tutte()));
        Riga("ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) " +
             Esito(SI.Ok, "VERIFICATA", "NON VERIFICATA", SI.FsMin, SenzaDomandaLegnoCls(SI).Tutte()));
        Vuote();
        Riga("Luce teorica delle travi:" + N(S0.L) + " mm");
        Riga("Interasse dei pioli in mezzeria:" + N(S0.PassoMezzeria) + " mm");
        Riga("Interasse dei pioli nei due tratti di estremità:" + N(S0.PassoEstremi) + " mm");
        Riga("Interasse equivalente dei pioli:" + N(S0.PassoEquivalente) + " mm");
        Riga("Resistenza caratteristica a rifollamento del piolo, fh0k:" + N(S0.fh0k) + " MPa");
        Riga("Resistenza caratteristica a snervamento del piolo, Myk:" + N(S0.Myk) + " Nmm");
        Vuote();
        Riga(U("- SOLLECITAZIONI MAGGIORMENTE GRAVOSE"));
        Vuote();
        Riga("Momento flettente max positivo:" + N(S0.MPos) + " daNm");
        Riga("Momento flettente max negativo:" + N(S0.MNeg) + " daNm");
        Riga("Taglio max:" + N(S0.V) + " daN");
        Vuote();
        Riga("Poichè si utilizzano materiali, quali il legno e il cls, soggetti a fenomeni viscosi, le verifiche vanno "
             "effettuate al tempo t=0 e al tempo t=inf.");
        Riga("Infatti tali fenomeni determinano una modifica sostanziale del comportamento statico del sistema misto, e "
             "una ridistribuzione delle sollecitazioni agenti non determinabile a priori.");
        Vuote(2);
        BloccoTempo(T0, S0, false);
        BloccoTempo(TI, SI, true);
        Riga(U("VERIFICHE DELLA FRECCIA"));
        Riga("Nelle verifiche di freccia i parametri di rigidezza efficace della struttura mista legno-cls sono stati "
             "calcolati con riferimento al valore di servizio \"Kser\" del sistema di collegamento.");
        Riga("Si sono ottenuti, procedendo in questo modo, i seguenti valori di rigidezza efficace:");
        Vuote();
        BloccoFrecce(T0, S0, false);
        Vuote();
        BloccoFrecce(TI, SI, true);
        Vuote(2);
    }
}

} // namespace pendrel
