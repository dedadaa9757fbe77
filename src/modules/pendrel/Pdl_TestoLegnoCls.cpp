/*
 * Writes out the check of one floor span as a list of styled lines, in reading order.
 * TestoVerificaLegnoCls reads the results of both time states from the output, picks the span in
 * each, and hands them with the design data to one TTesto, to which the block functions append.
 * BloccoTempo and BloccoFrecce run twice, first for t = 0 and then for t = ∞, with a flag that
 * switches captions, spacing and colour. The t = 0 list decides which spans exist. The checks'
 * figures and factors come from the results, and a value that is no finite number is put into
 * words instead of digits.
 */
#include "modules/pendrel/Pdl_TestoLegnoCls.h"

#include <cmath>

#include "modules/pendrel/Pdl_LegnoCls.h"
#include "platform/vantor/Formato.h"

namespace pendrel {

namespace testo_legno_cls {

// Strips spaces and tabs from both ends only, so a tab inside a caption, as in the slab thickness
// line, survives. A text of blanks alone becomes empty.
std::string Pulita(const std::string& t)
{
    const auto i = t.find_first_not_of(" \t");
    if (i == std::string::npos)
        return {};
    // A character that is no blank was found above, so j exists and is at least i. For " ab " i is
    // 1 and j is 2, which gives a length of 2.
    const auto j = t.find_last_not_of(" \t");
    return t.substr(i, j - i + 1);
}

// Collects the lines in order. Some methods change the last line after it was added, so a line's
// blank count and its mark are settled only once the next line is appended.
class TTesto {
public:
    // A caption that must keep a blank at its end cannot come through here, because the text is
    // trimmed. The argument vuote counts the empty lines after this line, not before it.
    void Riga(const std::string& t, int stile = 0, TColoreRiga c = TColoreRiga::Nero, int vuote = 0)
    {
        r_.push_back({Pulita(t), stile, c, vuote});
    }
    // One more empty line after the last line.
    void Vuota(int n = 1)
    {
        // Empty lines exist only as a count on a line. With no line yet, a blank one is added
        // first, since back() on an empty vector is undefined.
        if (r_.empty())
            r_.push_back({});
        // Adds to the count the line already has: a factor line that closed with one empty line
        // ends up with two.
        r_.back().RigheVuote += n;
    }
    // A safety factor's line: a check without demand keeps its cap out of
    // the text, unmarked.
    // A check holding a value that is no finite number failed: its reason
    // in red in place of the factor.
    void Fattore(const std::string& didascalia, float fs, bool senzaDomanda, bool nonNumerico, int vuote = 0,
                 int decimali = 3)
    {
        // Tested before the missing demand, so a value that is no finite number is reported even
        // where the caller also sets senzaDomanda.
        if (nonNumerico) {
            Riga(didascalia + " " + TestoNonNumericoLegnoCls, 0, TColoreRiga::Rosso, vuote);
            return;
        }
        if (!senzaDomanda) {
            // The colour is decided on the factor itself and not on its printed digits: 0.9996 is
            // red, even though three decimals round it to one. A factor of exactly 1 is green.
            Riga(didascalia + TestoNumeroLegnoCls(fs, decimali), 0,
                 fs >= 1.0f ? TColoreRiga::Verde : TColoreRiga::Rosso, vuote);
            return;
        }
        Riga(didascalia, 0, TColoreRiga::Nero, vuote);
        // Riga has just appended the line, so back() is this caption and the mark cannot land on
        // an earlier line.
        r_.back().SenzaDomanda = true;
    }
    // An overall outcome line; a time state without spans (an empty or
    // damaged output) checked none: its caption and that said, black.
    void EsitoGenerale(const std::string& didascalia, const TRisVerLegnoClsTempo& T, int vuote)
    {
        // Asked first because a state without spans has no outcome or least factor to print. The
        // line is appended directly, so its caption and text stay untrimmed.
        if (T.Elementi.empty()) {
            r_.push_back({didascalia + TestoNessunaCampataLegnoCls, 0, TColoreRiga::Nero, vuote});
            return;
        }
        // The plural wording goes with the outcome of the whole time state. Whether a demand was
        // met is asked of the state T too, not of the selected span.
        Esito(didascalia, T.Ok, "VERIFICATE", "NON VERIFICATE", T.FsMin, SenzaDomandaLegnoCls(T), vuote);
    }
    // An outcome line: passed in green or failed in red with its least
    // factor; where nothing met a demand, its caption alone, black, as a
    // factor without demand (the caption keeps its closing space).
    void Esito(const std::string& didascalia, bool ok, const char* si, const char* no, float fs, bool senzaDomanda,
               int vuote)
    {
        // The verdict and its colour follow ok, not the factor printed beside it. A factor that is
        // no finite number still goes through TestoNumeroLegnoCls and appears in words between the
        // brackets.
        if (!senzaDomanda) {
            Riga(didascalia + (ok ? si : no) + "  ( F.S.=" + TestoNumeroLegnoCls(fs, 3) + " )", 0,
                 ok ? TColoreRiga::Verde : TColoreRiga::Rosso, vuote);
            return;
        }
        // Goes round Riga because Pulita would cut the caption's closing space. The last value
        // sets SenzaDomanda, which tells the reader of the line that no factor belongs to it.
        r_.push_back({didascalia, 0, TColoreRiga::Nero, vuote, true});
    }
    std::vector<TRigaTesto> r_;
};

// Shorthand for the figures below: two decimals in fixed notation unless told otherwise, with 1 as
// the last argument for an exponent.
std::string N(double v, int d = 2, int modo = 0) { return TestoNumeroLegnoCls(v, d, modo); }

// Only code 0 reads as solid timber; any other code takes the glued laminated wording.
std::string NomeTipoLegno(uint8_t tipo) { return tipo == 0 ? "Legno massiccio" : "Legno lamellare incollato"; }

// The blocks of one time state (t = 0 or t = ∞).
void BloccoTempo(TTesto& t, const TRisVerLegnoClsTempo& T, const TRisultatoCampataLegnoCls& S, bool inf)
{
    if (inf)
        t.Riga("VERIFICHE AL TEMPO t=inf.", 3);
    else
        t.Riga("VERIFICHE AL TEMPO t=0", 3, TColoreRiga::Nero, 1);
    t.Riga("Le entità delle rigidezze dei componenti del sistema misto legno e cls (tenendo presente che, nel "
           "proseguo, con l'indice \"1\" verranno indicati i valori relativi alla parte in cls e con l'indice \"2\" "
           "quelli relativi alle parti in legno) sono:");
    // These stiffnesses belong to the time state T and so read the same for whichever span is
    // shown. The gammas, the distances and EJeff further down belong to the span S. An exponent
    // keeps the large values short.
    t.Riga("EJ1:" + N(T.EJ1, 2, 1) + "Nmmq");
    t.Riga("EJ2:" + N(T.EJ2, 2, 1) + "Nmmq");
    t.Riga("EA1:" + N(T.EA1, 2, 1) + "N");
    t.Riga("EA2:" + N(T.EA2, 2, 1) + "N");
    t.Riga("EJ0:" + N(T.EJ0, 2, 1) + "Nmmq");
    t.Riga("EA0:" + N(T.EA0, 2, 1) + "N");
    t.Riga("EJinf:" + N(T.EJinf, 2, 1) + "Nmmq", 0, TColoreRiga::Nero, 1);
    t.Riga("I parametri necessari alla determinazione della rigidezza efficace del sistema sono:");
    t.Riga("Gamma 1:" + N(S.Gamma1));
    t.Riga("Gamma 2:" + N(S.Gamma2));
    t.Riga("a1:" + N(S.a1) + "mm");
    t.Riga("a2:" + N(S.a2) + "mm", 0, TColoreRiga::Nero, inf ? 0 : 1);
    t.Riga("La rigidezza efficace del sistema è, pertanto:");
    t.Riga("EJeff:" + N(S.EJeff, 2, 1) + "Nmmq", 0, TColoreRiga::Nero, inf ? 0 : 1);
    t.Riga("Si ottiene, a questo punto, il seguente valore per l'efficienza del sistema :");
    t.Riga("Efficienza del sistema di connessione:" + N(S.Efficienza, 3), 0,
           inf ? TColoreRiga::Blu : TColoreRiga::BluNotte, 1);
    t.Riga("La valutazione della rigidezza efficace consente la determinazione delle sollecitazioni agenti a "
           "livello della soletta di calcestruzzo e a livello delle travi in legno.",
           0, TColoreRiga::Nero, 1);
    t.Riga("VERIFICA TENSIONI CALCESTRUZZO");
    t.Riga("Sigma_1:" + N(S.Sigma1) + "MPa");
    t.Riga("Sigma_m1:" + N(S.SigmaM1) + "MPa");
    t.Riga("Sigma_1c:" + N(S.Sigma1c) + "MPa");
    t.Riga("Sigma_1t:" + N(S.Sigma1t) + "MPa");
    // No sagging moment: the slab's stresses were not worked out.
    const auto senza = SenzaDomandaLegnoCls(S);
    // Both sets of flags are worked out once for the span. The two slab edges share the Soletta
    // flag, so their factor lines change wording together, while bending, shear and the connector
    // have their own.
    const auto nn = NonNumericoLegnoCls(S);
    t.Fattore("Fattore di sicurezza lembo compresso:", S.FsCompresso, senza.Soletta, nn.Soletta);
    t.Fattore("Fattore di sicurezza lembo teso:", S.FsTeso, senza.Soletta, nn.Soletta, inf ? 1 : 6);
    t.Riga("VERIFICA TENSIONI LEGNO");
    t.Riga("Sigma_2:" + N(S.Sigma2) + "MPa");
    t.Riga("Sigma_m2:" + N(S.SigmaM2) + "MPa");
    // The utilisation is printed as it stands in the result, even without demand or with a failed
    // number. Only the factor line below it changes its form.
    t.Riga("Valore di sfruttamento a flessione:" + N(S.SfruttamentoFlessione));
    t.Fattore("Fattore di sicurezza per le verifiche a flessione:", S.FsFlessione, senza.Flessione, nn.Flessione);
    t.Riga("Tau_max:" + N(S.TauMax) + "MPa");
    t.Riga("Valore di sfruttamento a taglio:" + N(S.SfruttamentoTaglio));
    t.Fattore("Fattore di sicurezza per le verifiche a taglio:", S.FsTaglio, senza.Taglio, nn.Taglio, 1);
    t.Riga("VERIFICA CONNESSIONI");
    t.Riga("Il taglio max sul singolo connettore risulta pari a:");
    t.Riga("F:" + N(S.F) + "daN");
    t.Riga("I valori caratteristici di rottura del connettore si determinano tramite le formulazioni impiegate per "
           "le unioni legno-acciaio ad un piano di taglio e con piastra spessa.");
    t.Riga("Rk:" + N(S.Rk) + "daN");
    t.Riga("La resistenza di progetto del singolo connettore risulterà, quindi, pari a :");
    t.Riga("Rd:" + N(S.Rd) + "daN");
    t.Fattore("Fattore di sicurezza per le verifiche del connettore:", S.FsConnettore, senza.Connettore, nn.Connettore, 1);
}

// T says which deflection checks were asked for and S holds their figures. The index f ties the
// title, the request flag and the result together, so the three must keep the same order: rare,
// frequent, quasi-permanent.
void BloccoFrecce(TTesto& t, const TRisVerLegnoClsTempo& T, const TRisultatoCampataLegnoCls& S, bool inf)
{
    t.Riga(inf ? "VERIFICHE AL TEMPO t=inf" : "VERIFICHE AL TEMPO t=0", 3);
    t.Riga(std::string(inf ? "- Ktinf:" : "- Kt0:") + N(S.K, 2, 1) + "N/mm");
    t.Riga(std::string(inf ? "- (EJ)ef,ser,tinf:" : "- (EJ)ef,ser,t0:") + N(S.EJefSer, 2, 1) + "Nmmq");
    static const char* const titoli[3] = {"SLE rare", "SLE frequenti", "SLE quasi permanenti"};
    for (std::size_t f = 0; f < 3; ++f) {
        // A combination that was not asked for leaves no trace in the text, not even its title.
        if (!T.VerFrecce[f])
            continue;
        const auto& b = S.Frecce[f];
        t.Riga(titoli[f]);
        t.Riga("- Freccia max assumibile:" + N(b.Limite) + "mm");
        t.Riga("- Freccia di calcolo:" + N(b.Freccia) + "mm");
        // No displacement: the factor is the check's cap, none of the span.
        t.Fattore("- Fattore di sicurezza:", b.Fs, FrecciaSenzaDomandaLegnoCls(b), FrecciaNonNumericaLegnoCls(b), 1, 2);
    }
}

} // namespace testo_legno_cls

using namespace testo_legno_cls;

// Both modes share the test for finite numbers, so neither notation ever receives a NaN or an
// infinity.
std::string TestoNumeroLegnoCls(double v, int decimali, int modo)
{
    // A figure that is no finite number (a solver fault): said so.
    if (!std::isfinite(v))
        return "non numerico";
    // In exponent form the precision counts significant digits, so the digit before the point is
    // added: 2 decimals ask for 3 digits, as in 4.51E+12. The closing 2 is the number of exponent
    // digits.
    if (modo == 1)
        return vantor::FloatToStrF(v, vantor::TFloatFormat::ffExponent, decimali + 1, 2);
    return vantor::FloatToStrF(v, vantor::TFloatFormat::ffFixed, 15, decimali);
}

std::vector<TRigaTesto> TestoVerificaLegnoCls(const Tpdl_DatiInput_ProgTCont& in,
                                              const quarnet::Tpdl_Dati_Output_ProgTCont& out, int s)
{
    // Both states are read before anything is decided, because the text for an output without
    // spans needs the overall outcome of each.
    const auto T0 = LeggiRisultatiLegnoCls(out, false), TI = LeggiRisultatiLegnoCls(out, true);
    // Without spans (an empty or damaged output) the window says so rather
    // than showing nothing: the heading and the two overall outcomes.
    if (s >= 0 && T0.Elementi.empty()) {
        TTesto t;
        t.Riga("SOLAIO COMPOSTO LEGNO-CLS CON CONNESSIONE DEFORMABILE", 2, TColoreRiga::Nero, 1);
        t.EsitoGenerale("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :", T0, 0);
        t.EsitoGenerale("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :", TI, 1);
        return t.r_;
    }
    // The negative test stands first, so the cast to an unsigned index only sees values from 0 up.
    // A negative s also gives no lines when the output has no spans.
    if (s < 0 || static_cast<std::size_t>(s) >= T0.Elementi.size())
        return {};
    const auto& S0 = T0.Elementi[static_cast<std::size_t>(s)];
    // A t = ∞ list shorter than the t = 0 one (a damaged file) shows blank
    // figures rather than reading past its end.
    const TRisultatoCampataLegnoCls vuota;
    // Both choices are const objects of one type, so SI refers to the chosen one without a copy.
    // The blank result must therefore be declared before SI and live as long as the text is being
    // built.
    const auto& SI = static_cast<std::size_t>(s) < TI.Elementi.size() ? TI.Elementi[static_cast<std::size_t>(s)] : vuota;
    const auto& so = in.Solaio;
    const auto& w = in.Legno;
    // These are the strengths of MaterialiVerifica, the same function the other checks call. Only
    // fck, Rck and fctm are taken from it here; the design strengths printed below come from the
    // stored results.
    const auto m = MaterialiVerifica(in);
    TTesto t;
    // 1, 2.
    t.Riga("CAMPATA " + std::to_string(s), 0, TColoreRiga::Nero, 1);
    t.Riga("SOLAIO COMPOSTO LEGNO-CLS CON CONNESSIONE DEFORMABILE", 2, TColoreRiga::Nero, 1);
    t.Riga("Verifica di un solaio legno-cls realizzato con travi in legno lamellare e con connettori metallici  "
           "annegati nella soletta di calcestruzzo.");
    t.Riga("Si descrive nel seguito solamente la verifica nell'unica fase di esercizio della struttura a cls "
           "maturato, supponendo, pertanto, che le travi di legno siano state puntellate durante l'intera fase di "
           "getto e di maturazione del cls.",
           0, TColoreRiga::Nero, 2);
    // 3. Outcomes.
    t.EsitoGenerale("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :", T0, 0);
    t.EsitoGenerale("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :", TI, 1);
    // The captions of the single span end in a space, which separates them from the verdict or
    // stays at the end when no demand was met.
    t.Esito("ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) ", S0.Ok, "VERIFICATA", "NON VERIFICATA", S0.FsMin,
            SenzaDomandaLegnoCls(S0).Tutte(), 0);
    t.Esito("ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) ", SI.Ok, "VERIFICATA", "NON VERIFICATA", SI.FsMin,
            SenzaDomandaLegnoCls(SI).Tutte(), 2);
    // 4. Geometry.
    t.Riga("DATI DI PROGETTO", 3, TColoreRiga::Nero, 1);
    t.Riga("- Caratteristiche geometriche");
    t.Riga("Spessore Soletta\t:" + N(so.SpessoreSoletta()) + " mm");
    // The floor's shared fields describe the timber section here: the sheet thickness is the
    // planking, the lightening width the beam's width, the rib height the beam's height and the
    // module width the beams' spacing.
    t.Riga("Distanza Soletta - trave in legno (Spess. tavolato):" + N(so.SpessoreLamiera()) + " mm");
    t.Riga("Base della sezione della trave:" + N(so.LarghezzaAlleggerimento()) + " mm");
    t.Riga("Altezza della sezione della trave:" + N(so.AltezzaNervatura()) + " mm");
    t.Riga("Interasse tra le travi in legno:" + N(so.LarghezzaModulo()) + " mm");
    // The span and the stud spacings come from the t = 0 result and are shown once for both time
    // states.
    t.Riga("Luce teorica delle travi:" + N(S0.L) + " mm");
    t.Riga("Diametro dei pioli:" + std::to_string(so.DiamConnettori()) + " mm");
    t.Riga("Interasse dei pioli in mezzeria:" + N(S0.PassoMezzeria) + " mm");
    t.Riga("Interasse dei pioli alle due estremità:" + N(S0.PassoEstremi) + " mm");
    t.Riga("Numero dei pioli per sezione:" + std::to_string(so.NumFileConnettori()));
    // One row of studs has no transverse spacing, so the line appears only from two rows up.
    if (so.NumFileConnettori() > 1)
        t.Riga("Interasse trasversale dei pioli:" + std::to_string(so.InterasseConnTrasv()) + " mm");
    t.Riga("Lunghezza annegata nel cls dei pioli:" + std::to_string(so.DatiConnettori1()) + " mm");
    t.Riga("Lunghezza infissa nel legno dei pioli:" + std::to_string(so.DatiConnettori2()) + " mm", 0,
           TColoreRiga::Nero, 1);
    // 5. Timber.
    t.Riga("- Caratteristiche del legno");
    const std::string nome = w.Nome();
    t.Riga("Tipo legno:" + NomeTipoLegno(w.TipoLegno()) + " (" + nome + ")");
    // A service class outside 1 to 3 is shown as class 1.
    t.Riga("Classe di Servizio:" + std::to_string(in.DatiGen.ClasseServizio() >= 1 && in.DatiGen.ClasseServizio() <= 3
                                                      ? in.DatiGen.ClasseServizio()
                                                      : 1));
    t.Riga("Massa volumica:" + N(w.PesoSpecifico()) + " daN/mc");
    t.Riga("Kdef:" + N(T0.kdef));
    t.Riga("Kmod per t=0:" + N(T0.kmod));
    // Only kmod is listed for both states; kdef, the partial factor and the design strengths of
    // the timber are read from t = 0.
    t.Riga("Kmod per t=inf.:" + N(TI.kmod));
    t.Riga("Coefficiente di sicurezza Gamma:" + N(T0.GammaM));
    t.Riga("Modulo di Elasticità medio per tensioni parallele alle fibre, E0mean:" + N(T0.E2) + " MPa");
    t.Riga("Modulo di Elasticità medio tangenziale:" + N(w.Gmean()) + " MPa");
    t.Riga("Resistenza Caratteristica a trazione parallela alle fibre, ft0k:" + N(w.ft0k()) + " MPa");
    t.Riga("Resistenza Caratteristica a flessione parallela alle fibre, fm0k:" + N(w.fmk()) + " MPa");
    t.Riga("Resistenza Caratteristica a taglio, fvk:" + N(w.fvk()) + " MPa");
    t.Riga("Resistenza di progetto a trazione parallela alle fibre, ft0d:" + N(T0.ft0d) + " MPa");
    t.Riga("Resistenza di progetto a flessione parallela alle fibre, fmyd:" + N(T0.fmd) + " MPa");
    t.Riga("Resistenza di progetto a taglio, fvd:" + N(T0.fvd) + " MPa", 0, TColoreRiga::Nero, 1);
    // 6. Concrete.
    t.Riga("- Caratteristiche del calcestruzzo");
    t.Riga("Classe:C" + vantor::FormatoDecimaliMax(m.fck, 1) + "/" + vantor::FormatoDecimaliMax(m.Rck, 1));
    // Falls back on 1.5 just as MaterialiVerifica does, so the printed factor is the one its
    // design strengths use.
    t.Riga("Coefficiente di sicurezza Gamma:" + N(in.Cls.GammaC() > 0 ? in.Cls.GammaC() : 1.5));
    t.Riga("Resistenza cubica caratteristica, Rck:" + N(m.Rck) + " MPa");
    t.Riga("Resistenza cilindrica caratteristica, fck:" + N(m.fck) + " MPa");
    t.Riga("Resistenza di calcolo a compressione, fcd:" + N(T0.fcd1) + " MPa");
    t.Riga("Resistenza di calcolo media a trazione, fctm:" + N(m.fctm) + " MPa");
    // The characteristic value is worked out here from the mean one: with fck 25, fctm is about
    // 2.56 and the line shows about 1.80.
    t.Riga("Resistenza a trazione caratteristica, fctk0,05:" + N(0.7 * m.fctm) + " MPa");
    t.Riga("Resistenza di calcolo a trazione, fctd:" + N(T0.fct1) + " MPa");
    t.Riga("Modulo elastico medio secante, Ecm:" + N(in.Cls.Ecm()) + " MPa", 0, TColoreRiga::Nero, 1);
    // 7. Connector.
    t.Riga("- Caratteristiche del connettore");
    t.Riga("Acciaio Classe:S" + vantor::FormatoDecimaliMax(in.Acciaio.fyk(), 0));
    t.Riga("Resistenza allo snervamento, fy:" + N(in.Acciaio.fyk()) + " MPa");
    t.Riga("Resistenza a rottura a trazione, fu:" + N(in.Acciaio.ftk()) + " MPa");
    t.Riga("Interasse equivalente dei pioli:" + N(S0.PassoEquivalente) + " mm");
    t.Riga("Kser:" + N(T0.Kser) + " N/mm");
    t.Riga("Ku:" + N(T0.Ku) + " N/mm");
    t.Riga("Resistenza caratteristica a rifollamento, fh0k:" + N(S0.fh0k) + " MPa");
    t.Riga("Resistenza caratteristica a snervamento, Myk:" + N(S0.Myk) + " Nmm", 0, TColoreRiga::Nero, 1);
    // 8. Actions.
    t.Riga("- Sollecitazioni massime");
    t.Riga("Momento flettente max positivo:" + N(S0.MPos) + " daNm");
    t.Riga("Momento flettente max negativo:" + N(S0.MNeg) + " daNm");
    t.Riga("Taglio max:" + N(S0.V) + " daN", 0, TColoreRiga::Nero, 2);
    // 9.
    t.Riga("Poichè si utilizzano materiali, quali il legno e il cls, soggetti a fenomeni viscosi, le verifiche vanno "
           "effettuate al tempo t=0 e al tempo t=inf.");
    t.Riga("Infatti tali fenomeni determinano una modifica sostanziale del comportamento statico del sistema misto, e "
           "una ridistribuzione delle sollecitazioni agenti non determinabile a priori.",
           0, TColoreRiga::Nero, 2);
    // 10, 11.
    BloccoTempo(t, T0, S0, false);
    BloccoTempo(t, TI, SI, true);
    // 12, 13.
    t.Riga("VERIFICHE DELLA FRECCIA", 3);
    t.Riga("Nelle verifiche di freccia i parametri di rigidezza efficace della struttura mista legno-cls sono stati "
           "calcolati con riferimento al valore di servizio \"Kser\" del sistema di collegamento.");
    t.Riga("Si sono ottenuti, procedendo in questo modo, i seguenti valori di rigidezza efficace:", 0,
           TColoreRiga::Nero, 1);
    BloccoFrecce(t, T0, S0, false);
    // Adds one empty line after the first deflection block, whether that block ended on a factor
    // or, with no combination asked for, on its stiffness line.
    t.Vuota();
    BloccoFrecce(t, TI, SI, true);
    return t.r_;
}

} // namespace pendrel
