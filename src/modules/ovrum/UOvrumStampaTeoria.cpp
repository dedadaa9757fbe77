// The theory of the checks (chapter code 42): for a report imported from a
// model, the theory of each material the model uses, written by the same
// texts as the calculation report's (under the general report's paragraph
// titles, in its body font); for a report compiled by hand, the engineer's
// text of the editor's theory page.
#include <array>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Teoria.h"

namespace v = vantor;

namespace ovrum {

using namespace report;

namespace {

bool FattaSLV(const TOvrum& r, TFamigliaRiepilogo f, TVerificaRiepilogo k)
{
    return r.SL.Verifiche[f][SR_SLV][k].Eseguita;
}

// Torsion or its interaction with shear, as the check run kept them.
bool TorsioneFatta(const TOvrum& r, TFamigliaRiepilogo f)
{
    return FattaSLV(r, f, VR_Torsione) || FattaSLV(r, f, VR_TaglioTorsione);
}

// The lines of the general report's own theory texts: each opens with the
// body font's marker and goes back to it after a Greek letter.
class TRigheTeoria {
public:
    explicit TRigheTeoria(const std::string& pre) : pre_(pre), dopo_(pre.empty() ? v::Rtf_Ft : pre) {}
    // A letter or sign of the Symbol font.
    std::string G(const std::string& x) const { return v::Rtf_Fs + x + dopo_; }
    static std::string Sub(const std::string& x) { return v::Rtf_P1 + x + v::Rtf_P0; }
    static std::string Sup(const std::string& x) { return v::Rtf_A1 + x + v::Rtf_A0; }
    static std::string B(const std::string& x) { return v::Rtf_B1 + x + v::Rtf_B0; }
    void L(const std::string& t) const { v::StampaGenCr(pre_ + t); }
    void E(int n = 1) const
    {
        for (int i = 0; i < n; ++i)
            RigaVuotaGenerale(pre_);
    }
    // A piece of a paragraph that goes on in the next piece.
    void P(const std::string& t) const { v::StampaGen(pre_ + t); }
    // A centred formula; the text goes on justified.
    void C(const std::string& t) const
    {
        v::StampaAlign = 2;
        L(t);
        v::StampaAlign = 3;
    }
    // A definition line: symbol, tab, text.
    void D(const std::string& simbolo, const std::string& testo) const { L(simbolo + "\t" + testo); }

private:
    std::string pre_, dopo_;
};

// The concrete theory of the masonry program's archives: lintels and
// foundation beams, limit states with Rck, the material factors 1.6 and
// 1.15, the Ritter-Morsch truss, the crack control of EC2.
void TestoTeoriaCAArchitravi(const TRigheTeoria& t)
{
    const std::string e = t.G("e"), s = t.G("s"), g = t.G("g"), r = t.G("r"), n = t.G("n"), q = t.G("q"),
                      a = t.G("a"), b = t.G("b"), f = t.G("f"), tau = t.G("t"), leq = t.G("\xC2\xA3"),
                      geq = t.G("\xC2\xB3"), inf = t.G("\xC2\xA5");
    auto sub = TRigheTeoria::Sub;
    auto sup = TRigheTeoria::Sup;
    t.E();
    t.L("Le Verifiche relative alle strutture in C.A. si possono riassumere, in funzione degli elementi considerati, "
        "nei seguenti tipi:");
    t.E();
    const std::string frase = "Tali elementi vengono verificati utilizzando lo stato sollecitante completo nei riguardi di";
    t.L("- Architravi");
    t.E();
    t.L(frase);
    t.E();
    for (const char* x : {"- Pressoflessione", "- Taglio"})
        t.L(std::string("\t") + x);
    t.E();
    t.L("- Travi di fondazione");
    t.E();
    t.L(frase);
    t.E();
    for (const char* x : {"- PressoTensoFlessione", "- Taglio", "- Torsione", "- Stato tensionale", "- Fessurazione"})
        t.L(std::string("\t") + x);
    t.E();
    t.L("Le singole verifiche vengono descritte qui di seguito:");
    t.E();

    // Bending.
    t.L("- PressoTensoFlessione");
    t.E();
    t.L("Le sollecitazioni che vengono considerate in tale verifica sono: Momento Flettente.");
    t.P("La verifica di resistenza è soddisfatta se lo stato sollecitante della combinazione considerata cade ");
    t.P("all’interno del dominio di sicurezza, ottenuto a partire dal comportamento meccanico della sezione, dalle ");
    t.L("caratteristiche dei materiali e dai coefficienti di sicurezza della normativa seguita:");
    t.E();
    t.L("Il calcolo è condotto nelle ipotesi che:");
    t.L("\t1. Le sezioni rimangano piane fino a rottura.");
    t.L("\t2. Ci sia perfetta aderenza fra acciaio e calcestruzzo.");
    t.L("\t3. La deformazione massima del calcestruzzo compresso sia pari a 0.0035 nel caso di flessione semplice o "
        "composta");
    t.L("\t    con asse neutro interno alla sezione e 0.002 nel caso di compressione semplice.");
    t.L("\t4. La deformazione massima per l’acciaio teso sia pari a 0.01.");
    t.L("\t5. Il calcestruzzo non abbia alcuna capacità di resistenza a trazione.");
    t.E();
    t.L("Il diagramma tensioni-deformazioni assunto per il calcestruzzo è di tipo parabola-rettangolo come indicato "
        "nella seguente figura:");
    t.E();
    StampaFiguraImmagine(report::Image3(), 2);
    t.L("dove:\t" + e + sub("ck") + "\t = 0.002;");
    t.L("\t" + e + sub("cu") + "\t = 0.0035;");
    t.L("\t" + s + sub("0c") + "\t = 0.85 · 0.83 · R" + sub("ck") + " / " + g + sub("c") + ";");
    t.L("\tR" + sub("ck") + "\t = resistenza caratteristica del calcestruzzo;");
    t.L("\t" + g + sub("c") + "\t\t = coefficiente di materiale del calcestruzzo (1.6);");
    t.E();
    t.L("Le equazioni che descrivono il diagramma sono:");
    t.E();
    t.L(e + " < " + e + sub("ck") + " : " + s + "(" + e + ") = 1000 · " + s + sub("0c") + " · " + e + " · (1 - 250 · " +
        e + ");");
    t.E();
    t.L(e + sub("ck") + " < " + e + " < " + e + sub("cu") + " : " + s + "(" + e + ") = " + s + sub("0c") + ";");
    t.E();
    t.L("Il diagramma tensioni-deformazioni assunto per l’acciaio è quello indicato nella seguente figura:");
    t.E();
    StampaFiguraImmagine(report::Image11(), 2);
    t.L("dove:\t" + e + sub("0f") + "\t = " + s + sub("0f") + " / E;");
    t.L("\tE \t = Modulo di elasticità dell’acciaio;");
    t.L("\t" + s + sub("0f") + "\t = f" + sub("yk") + " / " + g + sub("f") + ";");
    t.L("\tf" + sub("yk") + "\t = Resistenza caratteristica dell’acciaio");
    t.L("\t" + g + sub("f") + "\t\t = 1.15;");
    t.L("\t" + e + sub("fu") + "\t = 0.01;");
    t.L("\t" + e + sub("cu") + "\t = 0.0035;");
    t.E();
    t.P("Le limitazioni delle deformazioni unitarie per il conglomerato e per l’acciaio conducono a definire sei ");
    t.L("diversi campi (o regioni) nei quali potrà trovarsi la retta di deformazione specifica:");
    t.E();
    StampaFiguraImmagine(report::Image5(), 2);
    t.E();
    const std::array<std::array<std::string, 2>, 6> campi{{
        {"Campo 1 : ", "allungamento massimo dell’acciaio, " + e + sub("fu") +
                           "; le rette di deformazione passano per il punto (A) e la distanza dell’asse neutro varia "
                           "da -" + inf + " a 0."},
        {"Campo 2 : ", "allungamento massimo dell’acciaio " + e + sub("fu") +
                           " e rotazione del diagramma attorno al punto (A); la deformazione del calcestruzzo varia da "
                           "0 al massimo del calcestruzzo compresso (" + e + sub("cu") +
                           "), la profondità dell’asse neutro dal lembo compresso varia da 0 a 0.259h; sezione in "
                           "parte tesa e in parte compressa: flessione semplice o composta."},
        {"Campo 3 : ", "accorciamento massimo del calcestruzzo " + e + sub("cu") +
                           "; le rette di deformazione passano per il punto (B); il calcestruzzo raggiunge la tensione "
                           "di rottura di calcolo mentre l’armatura è ancora deformata in campo plastico: flessione "
                           "semplice o composta."},
        {"Campo 4 : ", "come il campo 3, ma l’armatura è sollecitata al di sotto dello snervamento e può anche "
                       "risultare scarica: flessione semplice o composta."},
        {"Campo 5 : ", "accorciamento massimo " + e + sub("cu") +
                           ", le rette passano per il punto (B); l’asse neutro varia da h a h+d; l’armatura è "
                           "compressa e la sezione è interamente compressa: flessione composta."},
        {"Campo 6 : ", "accorciamento massimo del calcestruzzo compresso compreso tra " + e + sub("cu") + " ed " + e +
                           sub("ck") + "; le rette passano per il punto (C); l’asse neutro varia da 0 a -" + inf +
                           "; il punto (C) dista 3h/7 dal lembo superiore: compressione semplice o composta."},
    }};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        t.P(TRigheTeoria::B(campi[i][0]));
        t.L(campi[i][1]);
        if (i == 0)
            t.L("E’ il caso di trazione semplice o composta con piccola eccentricità, sezione interamente tesa, rottura "
                "per snervamento dell’acciaio teso.");
        t.E();
    }
    t.L("- Nel caso di sola flessione i campi possibili sono 4, 5 e 6.");
    t.E(2);

    // Shear.
    t.L("- Taglio");
    t.E();
    t.L("Il calcolo del taglio degli elementi monodimensionali viene eseguito secondo il metodo di Ritter-Morsch");
    t.L("Per gli elementi in cui è richiesta la verifica a taglio non è necessaria armatura a taglio quando il taglio "
        "di calcolo non supera la resistenza della sezione priva di armatura, e cioè quando:");
    t.E();
    t.C("V" + sub("Sd") + " " + leq + " V" + sub("Rd1"));
    t.E();
    t.L("dove:");
    t.D("V" + sub("Sd"), ": taglio sollecitante il calcolo;");
    t.D("V" + sub("Rd1"), "= [ " + tau + sub("Rd") + " k (1.2 + 40 " + r + sub("1") + ") + 0.15 " + s + sub("cp") +
                              " ] b" + sub("W") + " h;");
    t.D(tau + sub("Rd"), ": resistenza unitaria a taglio di calcolo (0.25 f" + sub("ctk0.05") + ") / " + g + sub("c") + ";");
    t.D("k", "= 1;");
    t.D(r + sub("1"), "= A" + sub("s1") + " / (b" + sub("W") + " h) " + leq + " 0.02;");
    t.D("A" + sub("s1"), ": area delle armature di trazione;");
    t.D("b" + sub("W"), ": larghezza minima della sezione lungo l’altezza efficace;");
    t.D(s + sub("cp"), " = N" + sub("Sd") + " / A" + sub("c") + ";");
    t.D("N" + sub("Sd"), ": forza longitudinale nella sezione dovuta ai carichi o alla precompressione;");
    t.D("h", ": altezza utile della sezione;");
    t.E();
    t.L("In tale condizione bisogna inserire una quantità di armatura a taglio tale che:");
    t.E();
    t.C("V" + sub("Sd") + " " + leq + " V" + sub("Rd3"));
    t.E();
    t.L("dove:");
    t.E();
    t.D("V" + sub("Rd3"), "= V" + sub("cd") + " + V" + sub("wd") + ";");
    t.D("V" + sub("cd"), ": contributo del calcestruzzo ed è uguale a V" + sub("Rd1") + ";");
    t.D("V" + sub("wd"), ": contributo delle armature a taglio (A" + sub("sw") + " / s) 0.9 h f" + sub("ywd") +
                             " (1 + cot" + a + ") sin" + a + ";");
    t.D("A" + sub("sw"), ": area della sezione trasversale dell’armatura a taglio;");
    t.D("s", ": passo delle staffe;");
    t.D("f" + sub("ywd"), ": snervamento di calcolo delle armature a taglio;");
    t.D(a, ": angolo di inclinazione delle armature a taglio rispetto all’orizzontale;");
    t.E(2);

    // Torsion.
    t.L("- Torsione");
    t.E();
    t.L("Il calcolo a torsione degli elementi monodimensionali viene eseguito secondo il metodo di Ritter-Morsch "
        "(traliccio tridimensionale).");
    t.P("Come previsto dalle suddette norme, la resistenza torsionale è calcolata su una sezione chiusa a parete ");
    t.P("sottile; le sezioni piene sono sostituite da sezioni equivalenti a parete sottile; le sezioni di forma ");
    t.P("complessa, come quelle a \"T\", sono suddivise in sottosezioni, ciascuna modellata come una sezione ");
    t.L("equivalente a parete sottile, e la resistenza totale è la somma delle resistenze delle sottosezioni.");
    t.P("L’armatura a torsione è costituita da staffe chiuse e da barre longitudinali distribuite uniformemente ");
    t.L("lungo tutto il perimetro della sezione.");
    t.L("Le barre longitudinali sono sempre disposte sugli angoli della sezione.");
    t.E();
    t.L("Il momento torcente di calcolo deve soddisfare le seguenti condizioni:");
    t.E();
    t.C("T" + sub("Sd") + " " + leq + " T" + sub("Rd1"));
    t.E();
    t.C("T" + sub("Sd") + " " + leq + " T" + sub("Rd2"));
    t.E();
    t.L("dove:");
    t.D("T" + sub("Sd"), ": momento torcente sollecitante di calcolo;");
    t.D("T" + sub("Rd1"), "= 2 " + n + " f" + sub("cd") + " t A" + sub("k") + " / (cot" + q + " + tan" + q + ");");
    t.D("T" + sub("Rd2"), "= 2 A" + sub("k") + " (f" + sub("ywd") + " A" + sub("sw") + " / s) cot" + q + ";");
    t.D(n, "= 0.7 (0.7 - f" + sub("ck") + " / 200) " + geq + " 0.35;");
    t.D("f" + sub("ck"), ": resistenza cilindrica caratteristica del calcestruzzo;");
    t.D("f" + sub("cd"), ": resistenza cilindrica di calcolo del calcestruzzo;");
    t.D("t", ": spessore equivalente della parete, pari ad A / u e non minore del doppio del copriferro;");
    t.D("A", ": area totale della sezione racchiusa dal perimetro esterno, cavità interne comprese;");
    t.D("A" + sub("k"), ": area compresa all’interno della linea media della sezione a parete sottile, cavità "
                        "interne comprese;");
    t.D("u", ": perimetro esterno;");
    t.D(q, ": angolo tra le bielle di calcestruzzo e l’asse longitudinale della trave;");
    t.D("f" + sub("ywd"), ": tensione di snervamento di calcolo delle staffe;");
    t.D("A" + sub("sw"), ": area della sezione trasversale delle barre usate come staffe;");
    t.D("s", ": passo delle staffe;");
    t.E();
    t.L("L’area aggiuntiva di acciaio longitudinale per torsione è data dalla seguente equazione:");
    t.E();
    t.C("A" + sub("s1") + " f" + sub("y1d") + " = (T" + sub("Rd2") + " u" + sub("k") + " / 2A" + sub("k") + ") cot" + q);
    t.E();
    t.L("dove:");
    t.E();
    t.D("A" + sub("s1"), ": area aggiuntiva di acciaio longitudinale richiesta per la torsione;");
    t.D("f" + sub("y1d"), ": tensione di snervamento di calcolo dell’armatura longitudinale A" + sub("s1") + ";");
    t.D("u" + sub("k"), ": perimetro dell’area A" + sub("k") + ".");
    t.E(2);

    // Stresses.
    t.L("- Stato Tensionale");
    t.E();
    t.P("Tale verifica rientra nell’ambito della verifica di esercizio prevista dall’EC2 e le tensioni si ottengono ");
    t.L("dalle ipotesi tradizionali del cemento armato ordinario, e cioè:");
    t.E();
    for (const char* x : {"1. assunzione dei materiali elastico lineari;", "2. conservazione delle sezioni piane al crescere dei carichi;",
                          "3. perfetta aderenza tra acciaio e calcestruzzo;", "4. resistenza nulla a trazione del calcestruzzo;"})
        t.L(std::string("\t") + x);
    t.E();
    t.L("Inoltre può essere stabilito un coefficiente di omogeneizzazione diverso dal valore ordinario.");
    t.L("Le tensioni di esercizio si possono calcolare per le combinazioni di carico frequenti e quasi permanenti.");
    t.L("La verifica consiste nel confrontare le tensioni di calcolo con le tensioni limite dei materiali.");
    t.E(2);

    // Cracking.
    t.L("- Fessurazione");
    t.E();
    t.P("Poiché la fessurazione è pressoché inevitabile nelle strutture in cemento armato ordinario, essa va ");
    t.L("limitata in modo da non pregiudicare il corretto funzionamento della struttura.");
    t.P("La fessurazione può essere limitata disponendo un’area minima di armatura longitudinale data dalla ");
    t.L("seguente espressione:");
    t.E();
    t.C("A" + sub("s") + " = k" + sub("c") + " k f" + sub("ct,eff") + " (A" + sub("ct") + " / " + s + sub("s") + ")");
    t.E();
    t.L("dove:");
    t.E();
    t.D("A" + sub("s"), ": area di armatura nella zona tesa;");
    t.D("k" + sub("c"), ": coefficiente che tiene conto della distribuzione delle tensioni subito prima della "
                        "fessurazione, che assume");
    t.L("\t  valore 0.4 per flessione senza compressione assiale, e 1 per trazione;");
    t.D("k", ": coefficiente che tiene conto degli effetti di tensioni auto-equilibrate non uniformi;");
    t.D("f" + sub("ct,eff"), ": resistenza efficace a trazione del calcestruzzo quando si prevede la prima "
                             "fessurazione; in mancanza di dati si");
    t.L("\t  utilizza il valore di 3 N/mm²;");
    t.D("A" + sub("ct"), ": area del calcestruzzo in zona tesa subito prima della fessurazione;");
    t.D(s + sub("s"), ": massima tensione ammessa nell’armatura subito dopo la formazione della fessura.");
    t.E();
    t.P("Il calcolo delle ampiezze delle fessure viene eseguito tenendo conto anche del calcestruzzo teso, con la ");
    t.L("seguente espressione:");
    t.E();
    t.C("W" + sub("k") + " = " + b + " s" + sub("rm") + " " + e + sub("sm"));
    t.E();
    t.D("W" + sub("k"), ": ampiezza di calcolo delle fessure;");
    t.D(b, ": coefficiente dei correlazione tra l’ampiezza media delle fessure e il valore di calcolo;");
    t.D("s" + sub("rm"), ": distanza media finale tra le fessure;");
    t.D(e + sub("sm"), ": deformazione che tiene conto, nella combinazione considerata, dell’effetto irrigidente del "
                       "calcestruzzo teso, del ritiro e di fenomeni analoghi;");
    t.E();
    t.L("La quantità " + e + sub("sm") + " si ottiene dalla seguente espressione:");
    t.E();
    t.C(e + sub("sm") + " = (" + s + sub("s") + " / E" + sub("s") + ") [ 1 - " + b + sub("1") + " " + b + sub("2") + " (" +
        s + sub("sr") + " / " + s + sub("s") + ")²]");
    t.E();
    t.D(s + sub("s"), ": tensione dell’acciaio teso calcolata a sezione fessurata;");
    t.D("E" + sub("s"), ": modulo elastico dell’acciaio;");
    t.D(s + sub("sr"), ": tensione dell’acciaio teso calcolata nella sezione fessurata per la condizione di carico che "
                       "induce la prima fessurazione;");
    t.D(b + sub("1"), ": coefficiente di aderenza delle barre, 0.5 per barre lisce e 1 per barre ad aderenza migliorata;");
    t.D(b + sub("2"), ": coefficiente della durata dei carichi, 0.5 per carichi di lunga durata o per molti cicli "
                      "ripetuti e 1 per un solo");
    t.L("\t  carico di breve durata.");
    t.E();
    t.L("La quantità s" + sub("rm") + " si ottiene dalla seguente espressione:");
    t.E();
    t.C("s" + sub("rm") + " = 50 + 0.25 k" + sub("1") + " k" + sub("2") + " (" + f + " / " + r + sub("r") + ")");
    t.E();
    t.L("dove:");
    t.E();
    t.D("k" + sub("1"), ": coefficiente di aderenza delle barre, 1.6 per barre lisce e 0.8 per barre ad aderenza "
                        "migliorata;");
    t.D("k" + sub("2"), ": coefficiente della forma del diagramma delle deformazioni, 0.5 per flessione e 1 per");
    t.L("\t  trazione pura;");
    t.D(f, ": diametro delle barre in mm; se si usano diametri diversi si assume il diametro medio.");
    t.E();
    t.P("La fessurazione causata dalle azioni tangenziali si mantiene entro limiti accettabili con un passo delle ");
    t.L("staffe non maggiore di quello indicato nel prospetto 4.13 dell’EC2.");
    t.L("Tale verifica non è necessaria negli elementi che non richiedono armatura a taglio.");
    t.E(2);
    (void)sup;
}

// The masonry theory of the masonry program's archives: the walls' checks,
// in one of two forms by the kind of seismic analysis (`nonLineare` the
// pushover), then the out-of-plane check with the panel's periods.
void TestoTeoriaMuraturaEstesa(const TRigheTeoria& t, bool nonLineare)
{
    const std::string s = t.G("s"), g = t.G("g"), F = t.G("F"), b = t.G("b"), p = t.G("p"), n = t.G("n"),
                      leq = t.G("\xC2\xA3"), geq = t.G("\xC2\xB3"), rad = t.G("\xC3\x96"), inf = t.G("\xC2\xA5");
    auto sub = TRigheTeoria::Sub;
    auto sup = TRigheTeoria::Sup;
    auto B = TRigheTeoria::B;
    auto voce = [&](const char* x) { t.L(std::string("\t•\t") + x); };
    auto leg = [&](const std::string& sim, const std::string& testo) { t.L("\t" + sim + "\t: " + testo); };
    t.L("Le verifiche relative agli elementi strutturali in muratura possono essere riassunte nei seguenti tipi:");
    voce("Pressoflessione nel piano;");
    if (nonLineare) {
        voce("Taglio per scorrimento nel piano;");
        voce("Verifica locale agli appoggi per carichi verticali;");
    } else {
        voce("Schiacciamento per carichi verticali (EC6);");
    }
    voce("Pressoflessione fuori piano;");
    if (!nonLineare)
        voce("Taglio per scorrimento;");
    t.E(2);
    const std::string Mu = "M" + sub("u");
    const std::string sigma0 = s + sub("0");
    if (nonLineare) {
        t.L(B("Pressoflessione e Taglio nel piano."));
        t.E();
        t.L("La resistenza degli elementi murari nell’analisi statica non lineare è data dalla loro resistenza a "
            "pressoflessione e a taglio nel piano.");
        t.L("Un elemento murario raggiunge lo stato di crisi quando raggiunge la resistenza ultima a pressoflessione o "
            "a taglio.");
        t.E();
        leg(Mu + " = l² • t • " + sigma0 + " / 2 • (1 - " + sigma0 + " / 0.85 • f" + sub("d") + ")",
            "momento corrispondente al collasso per pressoflessione;");
        t.E();
        t.L("Dove:");
        leg("l", "lunghezza complessiva della parete;");
        leg("t", "spessore della zona compressa;");
        leg(sigma0 + " = P / l • t", "tensione normale media riferita all’intera sezione, positiva se di compressione;");
        leg("f" + sub("d"), "resistenza di calcolo della muratura;");
        t.E();
        t.L("Se P è di trazione M" + sub("u") + " = 0");
        t.E();
        leg("Vt = (l' • t • f" + sub("vk") + ") / " + g + sub("m"), "taglio resistente del pannello murario;");
        leg("l'", "lunghezza della parte compressa della parete;");
        leg("t", "spessore della parete;");
        leg("f" + sub("vk") + " = f" + sub("vk0") + " + 0.40 • " + s + sub("N"), "resistenza caratteristica a taglio;");
        leg(s + sub("N") + " = P / (l' • t)", "tensione normale media sulla parte compressa;");
        t.E(2);
        t.L(B("Verifica locale agli appoggi per carichi verticali (Schiacciamento)."));
        t.E();
        t.P("La verifica limita le tensioni agli appoggi sotto i carichi trasmessi dai muri dei piani superiori ");
        t.L("e dai solai che vi poggiano.");
        t.P("Lo sforzo normale sul muro e il suo punto di applicazione derivano dalla composizione di tutte le forze ");
        t.L("trasmesse dai solai e dai muri al piano superiore.");
        t.L("La tensione di calcolo " + s + sub("n") + " raggiunta sul muro deve risultare inferiore alla resistenza di "
            "calcolo f" + sub("d") + ":");
        t.E();
        t.C(s + sub("n") + " " + leq + " f" + sub("d"));
        t.E(2);
    } else {
        t.L(B("Pressoflessione nel piano."));
        t.E();
        t.L("La verifica viene effettuata controllando che:");
        t.E();
        t.L("M " + leq + " " + Mu);
        t.E();
        t.L("dove:");
        leg(Mu + " = (l² · t · " + sigma0 + " / 2) · (1 - " + sigma0 + " / 0.85 · f" + sub("d") + ")",
            "momento corrispondente al collasso per pressoflessione;");
        leg("l", "lunghezza complessiva della parete;");
        leg("t", "spessore della zona compressa;");
        leg(sigma0 + " = P / l · t", "tensione normale media riferita all’intera sezione, positiva se di");
        t.L("\t\t\tcompressione;");
        leg("f" + sub("d"), "resistenza a compressione di calcolo della muratura;");
        t.E();
        t.L("Se P è di trazione M" + sub("u") + " = 0");
        t.E(2);
        t.L("Schiacciamento per carichi verticali (EC6).");
        t.E();
        t.L("La verifica viene effettuata controllando che:");
        t.E();
        t.L("Nd " + leq + " Nr");
        t.E();
        t.L("Nr = " + F + sub("i,m") + " t L f" + sub("k") + " / " + g + sub("m"));
        t.E();
        t.L("Per gli estremi superiori e inferiori:");
        t.E();
        t.L(F + sub("i") + " = 1 - 2 e" + sub("i") + " / t");
        t.E();
        t.L("e" + sub("i") + " = M" + sub("i") + " / N" + sub("i") + " + e" + sub("hi") + " + e" + sub("a") + " " + geq +
            " 0.05t");
        t.E();
        t.P("Per le condizioni di vincolo (cerniera - cerniera) agli estremi superiore e inferiore il carico del vento ");
        t.L("ha un diagramma parabolico con il massimo a metà altezza.");
        t.L("Quindi:");
        t.E();
        t.L("e" + sub("hi") + " = 0");
        t.L("e" + sub("a") + " = h / 450\tEC6");
        t.L("e" + sub("a") + " = h / 200\tDM 1987");
        t.E();
        t.L("Per la mezzeria del pannello:");
        t.E();
        t.L(F + sub("m") + " = (1 - 2 e" + sub("mk") + " / t) e" + sup("-(u² / 2)"));
        t.E();
        t.L("u = ((h / t) - 2) / (23 - 37 e" + sub("mk") + " / t)");
        t.E();
        t.L("dove:");
        t.L("e" + sub("mk") + " = e" + sub("m") + " + e" + sub("k") + " " + geq + " 0.05t");
        t.L("e" + sub("m") + " = (M" + sub("m") + " / N" + sub("m") + ") + e" + sub("hm") + " + e" + sub("a"));
        t.L("e" + sub("hm") + " = M" + sub("V") + " / N" + sub("m"));
        t.L("e" + sub("a") + " = h / 450\tEC6");
        t.L("e" + sub("a") + " = h / 200\tDM 1987");
        t.L("e" + sub("k") + " = 0.002" + F + sub(inf) + " (h / t) " + rad + "te" + sub("m"));
        t.L(F + sub(inf) + " = 1\t(Laterizio)");
        t.L("\t    1.5\t(Conglomerato)");
        t.L("\t    0\t(Pietra)");
        t.E(2);
    }
    // Out of plane, in both forms.
    t.L(B("Pressoflessione fuori piano."));
    t.E();
    t.P("La verifica deve essere attuata considerando le forze sismiche previste per gli elementi non strutturali, ");
    t.P("applicate nel baricentro del pannello; nel momento ultimo la resistenza di calcolo è assunta pari a ");
    t.L("0.85 · f" + sub("d") + ".");
    t.L("L’entità della forza sismica viene calcolata secondo l’espressione:");
    t.E();
    t.C("F" + sub("a") + " = (W" + sub("a") + " · S" + sub("a") + " · " + g + sub("I") + ") / q" + sub("a"));
    t.L("dove:");
    leg("W" + sub("a"), "peso dell’elemento;");
    leg(g + sub("I"), "fattore di importanza della costruzione;");
    leg("q" + sub("a"), "fattore di struttura dell’elemento (può essere assunto pari a 2 per pannelli in muratura);");
    leg("S" + sub("a") + " = (3 · S a" + sub("g") + "(1 + (Z / H))) / g · (1 + (1 - (T" + sub("a") + " / T" + sub("1") +
            "))²) - 0.5 " + geq + " S a" + sub("g") + " / g",
        "coefficiente di amplificazione;");
    leg("S a" + sub("g"), "accelerazione di progetto al suolo;");
    leg("Z", "altezza del baricentro dell’elemento rispetto alla fondazione;");
    leg("H", "altezza della struttura;");
    leg("g", "accelerazione di gravità;");
    leg("T" + sub("a"), "primo periodo di vibrazione dell’elemento;");
    leg("T" + sub("1"), "primo periodo di vibrazione della struttura nella direzione considerata;");
    t.E();
    t.P("Per T" + sub("a") + " si possono usare modelli semplificati, considerando il pannello come un elemento ");
    t.L("prismatico o come una lastra incernierata lungo tutto il contorno.");
    t.P("Nel caso di ");
    t.P(B("elemento prismatico incernierato"));
    t.L(" abbiamo:");
    t.E();
    t.L("Il primo periodo di vibrazione può essere calcolato come:");
    t.L("T" + sub("a") + " = (2 · " + p + ") / " + rad + "(" + p + sup("4") + "· E · I) / (h" + sup("4") + " · A · " + g +
        ") · g · (1 - (P / P" + sub("cr") + "))");
    t.E();
    t.L("dove:");
    leg("P", "sforzo normale verticale sul pannello;");
    leg("P" + sub("cr") + " = (" + p + "² · E · I) / h²", "carico critico del pannello;");
    leg("I = (l · t³) / 12", "momento d’inerzia baricentrico della sezione del pannello;");
    leg("E", "modulo elastico del materiale;");
    leg("h", "altezza del pannello;");
    leg("t", "spessore del pannello;");
    leg("A", "area della sezione orizzontale;");
    leg(g, "peso specifico del materiale;");
    t.E();
    t.P("Per ");
    t.P(B("elementi a lastra incernierati sul contorno"));
    t.L(" il primo periodo di vibrazione è:");
    t.L("T" + sub("a") + " = (2 · " + p + " · h² · l²) / (h² + l²)" + rad + "( B · g)  / (" + g + " · t)");
    t.E();
    t.L("dove:");
    t.L("B = (E · t³) / 12 · (1 - " + n + "²)");
    t.E(2);
    if (!nonLineare) {
        t.L("Taglio per scorrimento");
        t.E();
        t.L("la verifica viene effettuata controllando che:");
        t.E();
        t.L("V " + leq + " Vt");
        t.E();
        t.L("dove:");
        leg("Vt = (l' · t · f" + sub("vk") + ") / " + g + sub("m"), "taglio resistente del pannello murario;");
        leg("l'", "lunghezza della parte compressa;");
        leg("t", "spessore della parete;");
        leg("f" + sub("vk") + " = f" + sub("vk0") + " + 0.40 · " + s + sub("N"), "resistenza caratteristica a taglio;");
        leg(s + sub("N") + " = P / (l' · t)", "tensione normale media sulla parte compressa;");
        t.E();
        t.L("Il valore di f" + sub("vk") + " non potrà comunque risultare superiore ai due limiti seguenti:");
        t.L("\t1.\tf" + sub("vk") + " " + leq + " 1.4 · f" + sub("bk,or") + ", con f" + sub("bk,or") +
            " resistenza caratteristica a compressione in direzione orizzontale;");
        t.L("\t2.\tf" + sub("vk") + " " + leq + " 1.5 · MPa.");
        t.E(2);
    }
    (void)b;
}

} // namespace

report::TSceltaTeoriaCA SceltaTeoriaCAGenerale(const TOvrum& r)
{
    const bool kdq = r.extArch == "kdq";
    report::TSceltaTeoriaCA s;
    s.normativa = r.normativa;
    // The frame program's archives keep no assessment: their text is the
    // design's, whatever the record's flag says.
    s.valutazione = !kdq && r.PGA;
    s.nodiNellElenco = !kdq && r.normativa == v::TNormativa::DM2008 && r.duttilita == 1;
    s.torsionePilastri = TorsioneFatta(r, FR_PilastroCA);
    // The beams' flags govern the foundation beams' list too; the frame
    // program's beams always list torsion.
    s.torsioneTravi = kdq || TorsioneFatta(r, FR_TraveCA);
    s.sezioneTorsione = s.torsionePilastri || TorsioneFatta(r, FR_TraveCA);
    s.gerarchia = kdq || r.Gerarchia_Resistenze_Progetta || r.Gerarchia_Resistenze_Verifica;
    // The cyclic shear, the elastic spectrum's cap on shear and the
    // non-dissipative walls are preferences the record does not keep: the
    // general report does not state them.
    return s;
}

std::vector<TTeoriaMateriale> TeorieMaterialiGenerale(const TOvrum& r)
{
    std::vector<TTeoriaMateriale> t;
    if (!r.Importato)
        return t;
    const std::string& e = r.extArch;
    const auto& m = r.CarMat;
    if (m.UsatoCls && (e == "mvq" || e == "zvt" || e == "kdq"))
        t.push_back(TTeoriaMateriale::CA);
    if (m.UsatoCls && e == "gvz")
        t.push_back(TTeoriaMateriale::CAArchitravi);
    if (m.UsatoAccCarp)
        t.push_back(TTeoriaMateriale::Acciaio);
    if (m.UsatoLegno)
        t.push_back(TTeoriaMateriale::Legno);
    if (m.UsatoMur && (e == "mvq" || e == "zvt"))
        t.push_back(TTeoriaMateriale::Muratura);
    if (m.UsatoMur && e == "gvz")
        t.push_back(TTeoriaMateriale::MuraturaEstesa);
    return t;
}

void StampaTeoriaElementiCAGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Elementi in C.A. -");
    TestoTeoriaElementiCA(SceltaTeoriaCAGenerale(r), pre);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

void StampaTeoriaElementiCAArchitraviGenerale(const TContestoStampa& c)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    StampaTitoloParagrafoGenerale(c, pre + "- Elementi in C.A. -");
    TestoTeoriaCAArchitravi(TRigheTeoria(pre));
}

void StampaTeoriaElementiAcciaioGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Acciaio -");
    TestoTeoriaElementiAcciaio(r.normativa, pre);
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
}

void StampaTeoriaLegnoGenerale(const TContestoStampa& c)
{
    const std::string pre = PrefissoFontGenerale(*c.r);
    StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Legno -");
    TestoTeoriaElementiLegno(pre);
}

void StampaTeoriaMuraturaGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Muratura -");
    TestoTeoriaElementiMuratura(r.normativa, pre);
}

void StampaTeoriaMuraturaEstesaGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloParagrafoGenerale(c, pre + "Elementi in Muratura.");
    // The pushover is kept as the third kind of analysis.
    TestoTeoriaMuraturaEstesa(TRigheTeoria(pre), static_cast<int>(r.TipoAnalisiOriz) == 2);
}

void StampaTeoriaVerificheGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloCapitoloGenerale(c, " Teoria verifiche Stati Limite");
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    if (r.Importato) {
        // The engineer's page is not printed: the sections are the theory.
        for (const TTeoriaMateriale t : TeorieMaterialiGenerale(r)) {
            switch (t) {
            case TTeoriaMateriale::CA: StampaTeoriaElementiCAGenerale(c); break;
            case TTeoriaMateriale::CAArchitravi: StampaTeoriaElementiCAArchitraviGenerale(c); break;
            case TTeoriaMateriale::Acciaio: StampaTeoriaElementiAcciaioGenerale(c); break;
            case TTeoriaMateriale::Legno: StampaTeoriaLegnoGenerale(c); break;
            case TTeoriaMateriale::Muratura: StampaTeoriaMuraturaGenerale(c); break;
            case TTeoriaMateriale::MuraturaEstesa: StampaTeoriaMuraturaEstesaGenerale(c); break;
            }
        }
        v::StampaAlign = 3;
        return;
    }
    ParagrafoRigheGenerale(pre, r.TeoriaVerif, 3);
}

} // namespace ovrum
