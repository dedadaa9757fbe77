// Chapters of the verification procedure: explanatory text, formulas and
// small tables; nothing here prints a result of the calculation.
#include "report/input/URelazione_Teoria.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazione_Disegno.h"

namespace v = vantor;

namespace report {

namespace {

// Symbol-font letter (mapped to Unicode by the writer).
std::string F(const std::string& lettera) { return v::Rtf_Fs + lettera + v::Rtf_Ft; }
// Opens and closes the subscript inside one returned string, so a piece built here cannot leave
// the text after it lowered. The result is plain text with markers in it, and it can hold other
// pieces: the ductility symbol of the cyclic shear chapter puts a Symbol letter inside the
// subscript.
std::string Sub(const std::string& t) { return v::Rtf_P1 + t + v::Rtf_P0; }
// Same pattern as Sub for superscripts. The composite column chapter also uses it with "_" to set
// a bar above lambda, since a plain text line has no other means here to draw an overline.
std::string Sup(const std::string& t) { return v::Rtf_A1 + t + v::Rtf_A0; }

// The font marker that opens every line of a theory text and follows every
// Symbol run, where the document's writer chose a body font of its own (the
// general report); empty, the lines go as written (the calculation report).
std::string fontTeoria;

// Sets the font of the theory lines for one text, and puts it back after.
class TFontTeoria {
public:
    // prima_ is initialised before the body runs, so it keeps the font in force on entry, and only
    // then is the shared fontTeoria replaced. Doing it the other way round would save the new font
    // and lose the old one.
    explicit TFontTeoria(const std::string& font) : prima_(fontTeoria) { fontTeoria = font; }
    // Restoring in the destructor covers early exits too: the masonry chapter returns halfway for
    // norms other than DM2008 and still leaves the previous font behind. Chapters can therefore
    // nest or follow one another without knowing which font was set before.
    ~TFontTeoria() { fontTeoria = prima_; }
    // Copying is barred because two objects holding the same saved font would each write it back,
    // and the later one could undo a font set in the meantime. The object is meant to live as a
    // local variable for the length of one text.
    TFontTeoria(const TFontTeoria&) = delete;
    TFontTeoria& operator=(const TFontTeoria&) = delete;

private:
    std::string prima_;
};

// A line or piece in the theory font: a Symbol run ends on the Times marker
// (F above), which becomes the body font's, and the line opens with it.
std::string T(const std::string& t)
{
    // With no theory font the text is returned untouched, Symbol closing markers included. The
    // rewriting below therefore affects only documents for which a chapter function received a
    // font.
    if (fontTeoria.empty())
        return t;
    std::string s = fontTeoria;
    // The index is advanced inside the branches because they consume different lengths: the whole
    // closing marker, two bytes, or one byte. Rtf_Ft must not be empty, or the first branch would
    // match without moving forward and the loop would not end.
    for (std::size_t i = 0; i < t.size();) {
        // This test comes before the general marker test. The closing marker has to be replaced,
        // while the next branch copies a marker as it stands, so swapping the two would let the
        // Times marker through and the rest of the line would leave the theory font.
        if (t.compare(i, v::Rtf_Ft.size(), v::Rtf_Ft) == 0) {
            s += fontTeoria;
            i += v::Rtf_Ft.size();
        } else if (static_cast<unsigned char>(t[i]) == 0xFF && i + 1 < t.size()) {
            // The lead byte and its code are copied together so that the code byte is not examined
            // on its own in the next turn. The cast above matters where char is signed, since 0xFF
            // would otherwise compare as -1. 0xFF does not occur in valid UTF-8, so accented
            // letters take the last branch byte by byte.
            s.append(t, i, 2); // any other marker, whole
            i += 2;
        } else {
            s += t[i++];
        }
    }
    return s;
}

// Back to the body size after a larger sign: the calculation report's text
// size, or the size the general report had before.
void CorpoTeoria(int corpo)
{
    // An empty fontTeoria is the sign of the calculation report, the same test T uses. The
    // parameter is ignored in that case, because the size comes from the report's own text
    // settings; otherwise the caller must have saved the size before enlarging it.
    if (fontTeoria.empty())
        ImpostaCarattereTesto();
    else
        v::StampaCharSize = corpo;
}

// A justified line (control words allowed).
void R(const std::string& t)
{
    // The alignment is shared state of the writer and is set here before printing, then left at
    // justified. Code that prints directly with StampaGen3 after a call to R relies on this.
    v::StampaAlign = 3;
    v::StampaGenCr3(T(t));
}
// The bold markers travel inside the string, so T puts the font marker in front of them and the
// bold ends with the line. The writer's StampaBold flag is not touched, and chapters that need it
// off clear it themselves.
void Grassetto(const std::string& t) { R(v::Rtf_B1 + t + v::Rtf_B0); }
void Sottolineato(const std::string& t) { R(v::Rtf_S1 + t + v::Rtf_S0); }
// A centred formula line; the alignment goes back to justified.
void Formula(const std::string& t)
{
    // Centring lasts for this one line. Putting the alignment back at the end lets a StampaGen3
    // call that follows a formula, as in the shear chapter, start a justified paragraph without
    // setting anything.
    v::StampaAlign = 2;
    v::StampaGenCr3(T(t));
    v::StampaAlign = 3;
}
// Legend line: symbol, tab, colon and meaning.
void Legenda(const std::string& simbolo, const std::string& significato) { R(simbolo + "\t: " + significato); }
// Indents by one tab and still goes through R, so the item is justified and takes the theory font.
// The number or dash of the item is part of the text passed in; nothing is counted here.
void Punto(const std::string& t) { R("\t" + t); }

// The progress text of the settings window while a figure is made.
void StatoTeoria(const std::string& t)
{
    // The callback is optional: a report made without the settings window leaves it unset, and the
    // test avoids calling an empty target. The text goes to the screen, not to the document.
    if (MostraStatoRelazione)
        MostraStatoRelazione(t);
}

// Single access point to the norm chosen in the model. The chapters compare its result with
// DM2008, DM2018 and Eurocodici to pick formulas and wording, so they agree with each other as
// long as they read it from here.
vantor::TNormativa Norma(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
}
// True for any kind of intervention other than Progetto, so a kind added to the enumeration later
// counts as an assessment until this test is changed. The result shortens the concrete chapter and
// switches off the ductility prescription.
bool Valutazione(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// Symbol letters for less-or-equal, greater-or-equal and the root sign, already wrapped in their
// font markers and built once for the chapters below. They still need to pass through T, by way of
// R or Formula, so that the closing marker becomes the theory font.
const std::string leq = F("£"), geq = F("³"), radq = F("Ö");

// Prints one element family: its title, the introductory sentence and one indented line for each
// check, with blank lines between the parts. The entries bring their own dash. An empty list would
// print the title and sentence with nothing under them, so callers start from at least two
// entries.
void Famiglia(const std::string& titolo, const std::string& frase, const std::vector<std::string>& voci)
{
    R(titolo);
    RigaVuota();
    R(frase);
    RigaVuota();
    for (const auto& x : voci)
        R("\t" + x);
    RigaVuota();
}

// Puts the blank lines before the title and one after it, so a caller should not add its own
// spacing around it. prima is lowered to 1 where the preceding text already stands apart or the
// title opens a chapter.
void SottoTitolo(const std::string& t, int prima = 2)
{
    RigaVuota(prima);
    R(t);
    RigaVuota();
}

} // namespace

// ---------------------------------------------------------------------------

void StampaTitoloProceduraVerifica()
{
    StampaIntestazione(2, " Procedura di Verifica degli elementi.");
}

// Adds the names of the steels in use to the second list and leaves the first as the caller passed
// it. The strings are extended, not cleared, so they must arrive empty to get a clean list. The
// caller then prints a paragraph for a list that is not empty.
void ElencoAcciaiPerModelloCostitutivo(const nubrel::TInputMovra& m, std::string& conIncrudimento,
                                       std::string& perfettamentePlastici)
{
    // Our reinforcing steels keep no hardening branch: every steel in use is
    // modelled elastic-perfectly plastic.
    for (int i = vantor2::NumMaterialiPerTipo; i >= 1; --i) {
        // The material slots are numbered from 1 to NumMaterialiPerTipo. The loop goes down while
        // each name is put in front of the list, so the printed order is ascending: slots 1 and 4
        // in use give the name of 4 first, then the name of 1 before it.
        const auto& a = m.EditorMateriali.AcciaioArm(i);
        if (!a.Usato)
            continue;
        // The piece is cut to 14 characters with the separator counted in, so a name of up to 12
        // characters keeps its comma and space. The cut counts bytes, not letters.
        const std::string voce = (a.Nome + ", ").substr(0, 14);
        perfettamentePlastici = voce + perfettamentePlastici;
    }
    (void)conIncrudimento;
}

void ElencoAcciaiMenegottoPinto(const nubrel::TInputMovra& m, std::string& elenco)
{
    // No steel of ours carries the Menegotto-Pinto law: the list stays as it is.
    (void)m;
    (void)elenco;
}

// Chapter for the static nonlinear method: material laws, shear failure and plastic hinge length.
// It reads from the model just the steels in use and the norm, through the two list functions
// above and LunghezzaCernieraPlasticaRel; the rest is fixed text. It sets no theory font of its
// own.
void StampaProceduraVerificaNonLineare(const nubrel::TInputMovra& m)
{
    // A bold flag left on by the preceding chapter would carry into the whole text, because R
    // changes the alignment and not the weight.
    v::StampaBold = false;
    R("Nel seguente paragrafo vengono riportate informazioni aggiuntive sulla scelta di soluzioni e parametri riguardanti il "
      "metodo di analisi statica non lineare.");
    // StampaGen3 does not end the paragraph, so the R call below continues the same one. The
    // alignment must therefore be set before this first part, and the trailing space in the
    // literal separates the two sentences.
    v::StampaAlign = 3;
    v::StampaGen3("Il modello strutturale utilizzato è di tipo a plasticità concentrate. In queste condizioni si impone che "
                  "la formazione della cerniera plastica avvenga esclusivamente agli estremi dell’elemento finito di tipo "
                  "\"Beam\". ");
    R("Al fine di stabilire il danneggiamento progressivo vengono utilizzati diversi legami tensioni-deformazioni per i vari "
      "tipi di collasso.");
    RigaVuota();
    Sottolineato("Modelli di comportamento dei materiali");
    R("Il diagramma momento-curvatura viene creato ad ogni passo di integrazione considerando la sezione discretizzata "
      "secondo una mesh con appositi elementi finiti, in base ai diversi comportamenti dei materiali.");
    R("Per il materiale “calcestruzzo” verrà usato il modello di Kent & Park (1971) con calcestruzzo non resistente a "
      "trazione:");
    StampaFiguraImmagine(imgPushOv1(), 0);
    RigaVuota();
    R("dove:");
    const std::string e = F("e"), s = F("s");
    Legenda("fc", "resistenza a compressione del calcestruzzo;");
    Legenda("fcu", "resistenza a compressione residua;");
    Legenda(e + Sub("ck"), "deformazione corrispondente alla resistenza massima;");
    Legenda(e + Sub("cu"), "deformazione corrispondente alla resistenza ultima.");
    RigaVuota();
    R("Il modello è rappresentato dalle seguenti equazioni:");
    // Rising branch of the concrete law. At half the peak strain the ratio is 0.5 and the stress
    // is fc(2 · 0.5 - 0.25) = 0.75 fc; at the peak strain it is fc(2 - 1) = fc, where the next
    // branch starts.
    R("- " + s + " = fc[2(" + e + "/" + e + Sub("ck") + ") - (" + e + "/" + e + Sub("ck") + ")" + Sup("2") + "] se 0 " + leq +
      " " + e + " " + leq + " " + e + Sub("ck"));
    // Z, defined a few lines below, is negative because fcu is less than fc, so this branch
    // descends. With fc = 25, fcu = 5 and a strain difference of 0.002, Z = -20/(25 · 0.002) =
    // -400, and at the end the stress is 25(1 - 0.8) = 5 = fcu, which joins the constant branch.
    R("- " + s + " = fc[1 + Z(" + e + " - " + e + Sub("ck") + ")]\tse " + e + Sub("ck") + " " + leq + " " + e + " " + leq +
      " " + e + Sub("cu"));
    R("- " + s + " = fcu\t\t\tse " + e + " > " + e + Sub("cu"));
    RigaVuota();
    R("con Z pari a Z = (fcu - fc) / [fc(" + e + Sub("cu") + " - " + e + Sub("ck") + ")]");
    RigaVuota();
    std::string incr, plast;
    // The lists start empty, as the function adds to what it receives. Whether each one is still
    // empty afterwards decides if its paragraph and figure are printed, so no heading appears
    // without materials under it.
    ElencoAcciaiPerModelloCostitutivo(m, incr, plast);
    if (!incr.empty()) {
        R("Per i seguenti materiali delle barre di armatura viene usato il modello elasto-plastico con incrudimento: " + incr);
        RigaVuota();
        StampaFiguraImmagine(img_MatIncr(), 0);
        RigaVuota();
    }
    if (!plast.empty()) {
        R("Per i seguenti materiali delle barre di armatura viene usato il modello elastico-perfettamente plastico (K=0): " +
          plast);
        RigaVuota();
        StampaFiguraImmagine(img_MatPlast(), 0);
        RigaVuota();
    }
    R("dove:");
    R("E\t: modulo elastico dell’acciaio;");
    R("fy\t: resistenza dell’acciaio.");
    RigaVuota();
    std::string mp;
    ElencoAcciaiMenegottoPinto(m, mp);
    if (!mp.empty()) {
        R("Per i seguenti materiali è stato utilizzato il modello Menegotto-Pinto (1973): " + mp);
        StampaFiguraImmagine(Image57(), 2);
        RigaVuota();
        StampaFiguraImmagine(Image58(), 2);
        RigaVuota(2);
    }
    Sottolineato("Resistenza a taglio");
    R("Il modello di rottura a taglio utilizzato è di tipo elasto-fragile con taglio resistente calcolato con il modello di "
      "Sezen & Moehle (2005):");
    StampaFiguraImmagine(img_modSeizeMoehle(), 2);
    RigaVuota();
    StampaFiguraImmagine(img_formSeizeMoehle(), 2);
    RigaVuota();
    R("dove:");
    R("k\t: 1 per duttilità < 2 e 0.7 per duttilità > 6 (tra 2 e 6 si interpola, e comunque utilizziamo 1)");
    R("f" + Sub("c") + "´\t: resistenza del calcestruzzo");
    R("L" + Sub("S") + "\t: lunghezza di taglio (approssimativamente 0.5 L)");
    R("h\t: altezza della sezione");
    R("P\t: sforzo normale agente sulla sezione");
    R("A" + Sub("g") + "\t: area del calcestruzzo");
    R("A" + Sub("w") + "\t: area della staffa (numbracci • areatondino)");
    R("F" + Sub("y") + "\t: tensione di snervamento delle barre");
    R("s\t: passo delle staffe");
    RigaVuota();
    Sottolineato("Lunghezza della cerniera plastica");
    // Our pushover preferences hold no hinge-length method: the norm's
    // formula (method 0) is the one the calculation uses.
    const TCernieraPlasticaRel lp = LunghezzaCernieraPlasticaRel(Norma(m), 0);
    // The sentence and the number of the picture come from the same record, so the text and the
    // formula shown under it cannot drift apart when a case is changed in
    // LunghezzaCernieraPlasticaRel.
    R(lp.frase);
    RigaVuota();
    // The order of this array is tied to the numbers returned in immagine: entry 0 is picture 1,
    // and so on up to 5. The five bitmaps are built here although one is printed, so adding a case
    // means extending both this list and the function.
    const vantor::TBitmap cerniere[] = {img_CernPlast1(), img_CernPlast2(), img_CernPlast3(), img_CernPlast4(),
                                        img_CernPlast5()};
    // immagine counts from 1 while the array counts from 0. The function returns values from 1 to
    // 5; anything outside that range would read beyond the array, as there is no check here.
    StampaFiguraImmagine(cerniere[lp.immagine - 1], 0);
}

// Chooses the sentence and the picture number for the hinge length. Method 0 has its own answer
// for DM2008 and for Eurocodici; methods 1 and 2 are decided without looking at the norm. Every
// remaining combination, DM2018 with method 0 among them, reaches the last return and gets picture
// 5.
TCernieraPlasticaRel LunghezzaCernieraPlasticaRel(vantor::TNormativa normativa, uint8_t metodo)
{
    const std::string inizio = "Il calcolo della lunghezza della cerniera plastica è stato effettuato secondo le indicazioni ";
    if (normativa == vantor::TNormativa::DM2008 && metodo == 0)
        return {inizio + "contenute nella circ. 617/2009 utilizzando la seguente formula:", 1};
    if (normativa == vantor::TNormativa::Eurocodici && metodo == 0)
        return {inizio + "contenute nell’Eurocodice 8-3 par. A.5, utilizzando la seguente formula:", 2};
    // From here the norm no longer counts. The two tests above require method 0, so they cannot
    // take a call with method 1 or 2 away from these lines, and the order of the four tests does
    // not change the result.
    if (metodo == 1)
        return {inizio + "riportate in letteratura da Roride & Vudurudid (1992), utilizzando la seguente formula:", 3};
    if (metodo == 2)
        return {inizio + "contenute nell’Eurocodice 8-3 par. A.9, utilizzando la seguente formula:", 4};
    return {inizio + "riportate in letteratura da Panagiotakos & Al. (2001), utilizzando la seguente formula:", 5};
}

// ---------------------------------------------------------------------------

TSceltaTeoriaCA SceltaTeoriaCA(const nubrel::TInputMovra& m)
{
    // Gathers into one plain record what the concrete chapter needs from the model and from the
    // preferences. TestoTeoriaElementiCA then works on the record alone, so a document that has no
    // model at hand can fill it in another way.
    const auto& p = checkdata::PreferenzeVerifiche();
    TSceltaTeoriaCA s;
    s.normativa = Norma(m);
    s.valutazione = Valutazione(m);
    // The joint check enters the list of column checks when both conditions hold: DM2008 as the
    // norm and ductility class value 1. The description of the joint formulas further on has its
    // own test on the norm.
    s.nodiNellElenco = s.normativa == vantor::TNormativa::DM2008 &&
                       m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita == 1;
    s.torsionePilastri = p.Slu.PilasCA.EseguiVerificaTorsione;
    s.torsioneTravi = p.Slu.TraveCA.EseguiVerificaTorsione;
    // One torsion section serves columns and beams, so it is printed if either asks for the check.
    // The two separate flags are kept because the lists of columns and of beams must name torsion
    // independently.
    s.sezioneTorsione = s.torsionePilastri || s.torsioneTravi;
    s.taglioCiclico = p.Varie.VerTaglio_C8_7_2_8;
    // Either preference, design or verification, is enough to print the section on the hierarchy
    // of resistances, since the text does not differ between the two.
    s.gerarchia = p.Varie.Gerarchia_Resistenze_Progetta || p.Varie.Gerarchia_Resistenze_Verifica;
    s.taglioSpettroElasticoPilastri = p.Slu.PilasCA.LimitaTaglioSpEl;
    s.taglioSpettroElasticoTravi = p.Slu.TraveCA.LimitaTaglioSpEl;
    s.pareteNonDissipativa = p.Slu.PareteCA.UsaSpettroEl_NonDiss;
    return s;
}

// Heading plus text for the calculation report. The heading is kept out of TestoTeoriaElementiCA
// so that another document can print the same text under a heading of its own; the font argument
// is left to its default.
void StampaTeoriaElementiCA(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Elementi in C.A. .");
    TestoTeoriaElementiCA(SceltaTeoriaCA(m));
}

// Prints the concrete chapter from the record: first the list of checks for each element family,
// then their description in a fixed order. Assessment (val) leaves out everything from stability
// onwards, while bending, shear, cyclic shear and torsion are decided by their own flags. The norm
// selects formulas, limits and wording inside the sections.
void TestoTeoriaElementiCA(const TSceltaTeoriaCA& scelta, const std::string& font)
{
    // Must stay a named variable: an unnamed temporary would be destroyed at the end of the
    // statement and the font would be gone before the first line. It also covers the functions
    // called from here, such as the one for non-dissipative walls, which print through R.
    const TFontTeoria carattere(font);
    const vantor::TNormativa c = scelta.normativa;
    const bool val = scelta.valutazione;
    // Short names for the Symbol letters used in the formulas. They are strings with markers, not
    // values, and they are joined with plain text: the local t is the Greek letter, whereas a
    // thickness is written as the literal "t".
    const std::string e = F("e"), s = F("s"), g = F("g"), r = F("r"), t = F("t"), q = F("q"), a = F("a"), n = F("n");
    const std::string l = F("l"), z = F("z"), h = F("h"), bt = F("b"), dl = F("D"), S = F("S");

    RigaVuota();
    R("Le Verifiche relative alle strutture in C.A. si possono riassumere, in funzione degli elementi considerati, nei "
      "seguenti tipi:");
    RigaVuota();
    {
        // The local list v has the same name as the vantor alias. A v:: prefix would still find
        // the namespace, because the lookup before :: ignores variables, but a use without :: in
        // this block means the list.
        std::vector<std::string> v = {"- PressoTensoFlessione Deviata ", "- Taglio"};
        // Torsion, stability and stress state are listed for design only. The cyclic shear section
        // has no entry in these lists, so its flag changes the description and not the list.
        if (!val) {
            if (scelta.torsionePilastri)
                v.push_back("- Torsione");
            v.push_back("- Stabilità");
            v.push_back("- Stato tensionale");
        }
        if (scelta.nodiNellElenco)
            v.push_back("- Verifica dei nodi");
        Famiglia("- Pilastri", "Tali elementi vengono verificati utilizzando lo stato sollecitante completo nei riguardi di:", v);
    }
    // Shared by beams and foundation beams. Unlike the phrase for columns it has no closing colon;
    // Famiglia prints the sentence exactly as given.
    const std::string fraseTravi = "Tali elementi vengono verificati utilizzando lo stato sollecitante completo nei riguardi di";
    {
        std::vector<std::string> v = {"- PressoTensoFlessione", "- Taglio"};
        if (!val) {
            if (scelta.torsioneTravi)
                v.push_back("- Torsione");
            v.insert(v.end(), {"- Deformabilità", "- Stato tensionale", "- Fessurazione"});
        }
        Famiglia("- Travi", fraseTravi, v);
    }
    {
        // Foundation beams differ from the list above by the missing deformability check. They
        // follow the torsion flag of the beams, since the record has no separate one for
        // foundations.
        std::vector<std::string> v = {"- PressoTensoFlessione", "- Taglio"};
        if (!val) {
            if (scelta.torsioneTravi)
                v.push_back("- Torsione");
            v.insert(v.end(), {"- Stato tensionale", "- Fessurazione"});
        }
        Famiglia("- Travi di fondazione", fraseTravi, v);
    }
    R("Le singole verifiche vengono descritte qui di seguito:");
    RigaVuota();

    // Bending with axial force.
    SottoTitolo(c == vantor::TNormativa::DM2008 ? "- Flessione composta deviata" : "- PressoTensoFlessione Deviata");
    R("Le sollecitazioni che vengono considerate in tale verifica sono: Sforzo Normale,Momento Flettente X-Z, Momento "
      "Flettente X-Y.");
    R("La verifica è soddisfatta quando lo stato sollecitante cade all’interno del dominio di sicurezza della sezione, "
      "costruito a partire da:");
    Punto("1. il comportamento meccanico della sezione (geometria e disposizione delle armature);");
    Punto("2. i legami costitutivi dei materiali;");
    Punto("3. i coefficienti di sicurezza prescritti dalla normativa.");
    R("Il calcolo è condotto nelle ipotesi che:");
    Punto("1. le sezioni si mantengano piane fino a rottura;");
    Punto("2. vi sia perfetta aderenza tra acciaio e calcestruzzo;");
    // DM2008 gets three hypotheses and the other norms five, because the strain limits are stated
    // as numbers only in the second case. The item numbers are typed in the text, so inserting a
    // line means renumbering its branch by hand.
    if (c == vantor::TNormativa::DM2008) {
        Punto("3. la resistenza a trazione del calcestruzzo sia nulla.");
    } else {
        Punto("3. la deformazione massima del calcestruzzo compresso sia pari a 0.0035 in flessione e 0.002 in compressione "
              "semplice;");
        Punto("4. la deformazione massima dell’acciaio teso sia pari a 0.01;");
        Punto("5. la resistenza a trazione del calcestruzzo sia nulla.");
    }
    RigaVuota();
    R("Il diagramma tensioni-deformazioni assunto per il calcestruzzo è di tipo parabola-rettangolo come indicato nella "
      "seguente figura:");
    // The progress text is shown before the picture is requested, as the drawing happens in the
    // call to Image3 on the next line. The same order is kept for the other two figures of this
    // section.
    StatoTeoria("Creazione Immagine Campi di Rottura...");
    StampaFiguraImmagine(Image3(), 2);
    RigaVuota();
    if (c == vantor::TNormativa::DM2008) {
        Legenda(e + Sub("ck"), "= deformazione caratteristica;");
        Legenda(e + Sub("cu"), "= deformazione ultima del calcestruzzo;");
        Legenda(s + Sub("0c"), "= resistenza di calcolo del calcestruzzo;");
    } else {
        Legenda(e + Sub("ck"), "= 0.002;");
        Legenda(e + Sub("cu"), "= 0.0035;");
        Legenda(s + Sub("0c"), "= 0.85 · 0.83 · Rck / " + g + Sub("c") + ";");
        Legenda("Rck", "= resistenza caratteristica del calcestruzzo;");
        Legenda(g + Sub("m,c"), "= coefficiente di materiale del calcestruzzo;");
    }
    R("Le equazioni che descrivono il diagramma sono:");
    // The constants of the parabola fit a peak strain of 0.002: there 1000 · 0.002 · (1 - 250 ·
    // 0.002) = 2 · 0.5 = 1, so the stress reaches the design value exactly where the constant
    // branch begins. With a different peak strain the two branches would no longer meet.
    Formula(e + " < " + e + Sub("ck") + " : " + s + "(" + e + ") = 1000 · " + s + Sub("0c") + " · " + e + " · (1 - 250 · " +
            e + ")");
    Formula(e + Sub("ck") + " < " + e + " < " + e + Sub("cu") + " : " + s + "(" + e + ") = " + s + Sub("0c"));
    RigaVuota();
    R("Il diagramma tensioni-deformazioni assunto per l’acciaio è indicato nella seguente figura:");
    StatoTeoria("Creazione Immagine Diagr. Tens.-Def. Acciaio...");
    StampaFiguraImmagine(Image11(), 2);
    RigaVuota();
    Legenda(e + Sub("0f"), "= " + s + Sub("0f") + " / E;");
    Legenda("E", "= modulo elastico dell’acciaio;");
    // Only Eurocodici prints fixed steel and concrete strain limits here; DM2008 and DM2018 share
    // the descriptive version. This split differs from the concrete legend above, where DM2008
    // stands alone, so the two tests should not be merged.
    if (c == vantor::TNormativa::Eurocodici) {
        Legenda(s + Sub("0f"), "= fyk / " + g + Sub("m") + ";");
        Legenda("k", "= rapporto di sovraresistenza (se è pari ad 1 il comportamento è bilineare perfettamente plastico);");
        Legenda("fyk", "= tensione caratteristica di snervamento dell’acciaio;");
        Legenda(g + Sub("m"), "= coefficiente di materiale dell’acciaio;");
        Legenda(e + Sub("fu"), "= 0.01;");
        Legenda(e + Sub("cu"), "= 0.0035;");
    } else {
        Legenda(s + Sub("0f"), "= resistenza di calcolo dell’acciaio;");
        Legenda("k", "= rapporto di sovraresistenza (se è pari ad 1 il comportamento è bilineare elastico-perfettamente "
                     "plastico);");
        Legenda("fyk", "= tensione caratteristica di snervamento dell’acciaio;");
        Legenda(g + Sub("m"), "= coefficiente di materiale dell’acciaio;");
        Legenda(e + Sub("fu"), "= deformazione ultima dell’acciaio;");
        Legenda(e + Sub("cu"), "= deformazione ultima del calcestruzzo;");
    }
    RigaVuota();
    // The fixed numbers in the fields follow from the strain limits 0.0035 and 0.002 for concrete
    // and 0.01 for steel. The neutral axis between fields 2 and 3 is at 0.0035/(0.0035 + 0.01) =
    // 0.259, and point C lies at (0.0035 - 0.002)/0.0035 = 3/7 of the depth.
    R("Le limitazioni delle deformazioni unitarie per il conglomerato e per l’acciaio conducono a definire sei diversi campi "
      "(o regioni) nei quali potrà trovarsi la retta di deformazione specifica. Tali campi sono descritti nel seguente modo:");
    StatoTeoria("Creazione Immagine Diagr. Tens.-Def. Cls...");
    StampaFiguraImmagine(Image5(), 2);
    RigaVuota();
    const std::string B1 = v::Rtf_B1, B0 = v::Rtf_B0;
    R(B1 + "Campo 1 : " + B0 + "l’acciaio raggiunge la deformazione limite " + e + Sub("fu") +
      "; le rette passano per il punto A e l’asse neutro varia da -∞ a 0: trazione semplice o composta con piccola "
      "eccentricità, sezione interamente tesa, rottura per eccessiva deformazione dell’acciaio teso.");
    R(B1 + "Campo 2 : " + B0 + "l’acciaio è alla deformazione " + e + Sub("fu") +
      " e le rette ruotano attorno ad A; il calcestruzzo ha deformazione tra 0 ed " + e + Sub("cu") +
      ", l’asse neutro varia da 0 a 0.259h: flessione semplice o composta.");
    R(B1 + "Campo 3 : " + B0 + "il calcestruzzo raggiunge la deformazione " + e + Sub("cu") +
      ", le rette passano per B e l’acciaio teso è snervato.");
    R(B1 + "Campo 4 : " + B0 + "come nel campo 3, ma l’acciaio teso non raggiunge lo snervamento e può risultare scarico.");
    R(B1 + "Campo 5 : " + B0 + "le rette passano per B e l’asse neutro varia da h a h+d: anche l’armatura inferiore è "
                              "compressa e la sezione è interamente compressa.");
    R(B1 + "Campo 6 : " + B0 + "il calcestruzzo ha deformazione tra " + e + Sub("cu") + " ed " + e + Sub("ck") +
      ", le rette passano per C, posto a 3h/7 dal lembo superiore, e l’asse neutro varia da 0 a -∞: compressione "
      "semplice o composta.");

    // Shear.
    SottoTitolo("- Taglio");
    R("Il calcolo del taglio viene eseguito secondo il metodo di Ritter-Morsch.");
    R("Per gli elementi in cui è richiesta la verifica a taglio, deve risultare:");
    // Eurocodici adds a concrete contribution to that of the reinforcement, while the other norms
    // use a truss with variable strut inclination and take the smaller of two resistances. The
    // symbols differ as well, so each branch carries its own legend.
    if (c == vantor::TNormativa::Eurocodici) {
        // With k = 1 and the reinforcement ratio limited to 0.02 by the legend, the bracket 1.2 +
        // 40 times the ratio stays between 1.2 and 2.0. A ratio of 0.01 gives 1.6.
        Formula("V" + Sub("Sd") + " " + leq + " V" + Sub("Rd1") + " = [" + t + Sub("Rd") + " k (1.2 + 40 " + r + Sub("1") +
                ") + 0.15 " + s + Sub("cp") + "] b" + Sub("w") + " h");
        Legenda(t + Sub("Rd"), "resistenza unitaria di calcolo a taglio (0.25 fctk0.05)/" + g + Sub("c") + ";");
        Legenda("k", "1;");
        Legenda(r + Sub("1"), "A" + Sub("s1") + "/(b" + Sub("w") + " h) " + leq + " 0.02;");
        Legenda(s + Sub("cp"), "N" + Sub("Sd") + "/A" + Sub("c") + ";");
        R("In tale condizione bisogna inserire una quantità di armatura a taglio tale che:");
        Formula("V" + Sub("Sd") + " " + leq + " V" + Sub("Rd3") + " = V" + Sub("cd") + " + V" + Sub("wd"));
        // For vertical stirrups the inclination is 90°, the cotangent is 0 and the sine is 1, so
        // the last factor is 1. Bars at 45° give (1 + 1) · 0.707 = 1.41, that is 41% more
        // resistance for the same area and spacing.
        Formula("V" + Sub("cd") + " = V" + Sub("Rd1") + ";   V" + Sub("wd") + " = (A" + Sub("sw") + "/s) 0.9 h f" +
                Sub("ywd") + " (1 + cot " + a + ") sin " + a);
        Legenda("A" + Sub("sw"), "area dell’armatura a taglio;");
        Legenda("s", "passo dell’armatura a taglio;");
        Legenda("f" + Sub("ywd"), "resistenza di calcolo dell’armatura a taglio;");
        Legenda(a, "inclinazione dell’armatura a taglio rispetto all’asse dell’elemento.");
    } else {
        // The two resistances move in opposite directions with the strut angle. For vertical
        // stirrups, going from a cotangent of 1 to 2.5 multiplies the steel term by 2.5, while the
        // concrete factor cot/(1 + cot²) falls from 0.5 to 2.5/7.25 = 0.345. Hence the minimum of
        // the two.
        Formula("V" + Sub("Sd") + " " + leq + " min[V" + Sub("Rsd") + ", V" + Sub("Rcd") + "]");
        Formula("V" + Sub("Rsd") + " = 0.9 d (A" + Sub("SW") + "/s) f" + Sub("yd") + " (ctg " + a + " + ctg " + q +
                ") sin " + a);
        Formula("V" + Sub("Rcd") + " = 0.9 d b" + Sub("w") + " " + a + Sub("c") + " f′" + Sub("cd") + " (ctg " + a +
                " + ctg " + q + ")/(1 + ctg" + Sup("2") + " " + q + ")");
        Legenda("d", "altezza utile della sezione;");
        Legenda("A" + Sub("SW"), "area dell’armatura trasversale;");
        Legenda("s", "passo dell’armatura trasversale;");
        Legenda("f" + Sub("yd"), "tensione di calcolo dell’armatura trasversale;");
        Legenda("b" + Sub("w"), "larghezza minima della sezione.");
    }
    // Printed without ending the paragraph, so the R call that follows completes it. As it
    // bypasses R, the text is passed through T here; the justified alignment is the one Formula or
    // Legenda left behind.
    v::StampaGen3(T("Il contributo delle armature a taglio è somma del contributo delle staffe e degli eventuali sagomati. "));
    R("In ogni caso l’aliquota massima che può essere affidata ai sagomati è il 50% dello sforzo di taglio massimo.");

    // Outside the design-only block, so the section also appears for an assessment when the
    // preference is on.
    if (scelta.taglioCiclico) {
        SottoTitolo("- Taglio in condizioni cicliche");
        R("Per le combinazioni sismiche viene eseguita un’ulteriore verifica a taglio che tiene conto della riduzione "
          "della resistenza in condizioni cicliche in funzione della domanda di duttilità.");
        // The subscript contains a Symbol letter followed by plain text. Both markers are closed
        // in order inside the piece: first the Symbol font after the letter, then the subscript at
        // the end.
        R("Il taglio resistente V" + Sub("R") + " dipende dallo sforzo normale, dai contributi del calcestruzzo e "
          "dell’armatura e dall’interazione con la parte plastica della domanda di duttilità " + F("m") + Sub(dl + ",pl") +
          ", secondo la formula della Circolare 7/2019 e dell’Eurocodice 8 parte 3:");
        StampaFiguraImmagine(Image65(), 2);
        R("Per il significato dei vari parametri si rimanda alle già citate norme.");
        RigaVuota();
    }
    // One description for columns and beams. It is printed whatever the kind of intervention,
    // whereas the torsion entries in the lists at the start of the chapter also require design.
    if (scelta.sezioneTorsione) {
        SottoTitolo("- Torsione");
        R("La verifica a torsione segue le indicazioni dell’Eurocodice 2 e delle N.T.C.: la sezione è schematizzata come "
          "una sezione chiusa a parete sottile; le sezioni piene sono sostituite da sezioni equivalenti a parete sottile e "
          "le sezioni complesse (a T) sono suddivise in sottosezioni i cui contributi si sommano. L’armatura è costituita "
          "da staffe chiuse e da barre longitudinali distribuite lungo il perimetro, sempre presenti negli spigoli.");
        R("Devono risultare:");
        Formula("T" + Sub("Sd") + " " + leq + " T" + Sub("Rd1") + "        T" + Sub("Sd") + " " + leq + " T" + Sub("Rd2"));
        // The sum cot + tan in the denominator is smallest at 45°, where it is 2, so the strut
        // resistance is largest there. The stirrup resistance on the next line grows with the
        // cotangent, which is why both conditions are stated.
        Formula("T" + Sub("Rd1") + " = 2 " + n + " f" + Sub("cd") + " t A" + Sub("k") + "/(cot " + q + " + tan " + q + ")");
        Formula("T" + Sub("Rd2") + " = 2 A" + Sub("k") + " (f" + Sub("ywd") + " A" + Sub("sw") + "/s) cot " + q);
        // With a strength of 25 the factor is 0.7 · (0.7 - 0.125) = 0.4025. At 40 it is 0.7 · 0.5
        // = 0.35, and above that the lower limit of 0.35 takes over.
        Formula(n + " = 0.7 (0.7 - f" + Sub("ck") + "/200) " + geq + " 0.35");
        Legenda("f" + Sub("ck"), "resistenza caratteristica del calcestruzzo;");
        Legenda("f" + Sub("cd"), "resistenza di calcolo del calcestruzzo;");
        Legenda("t", "spessore equivalente della parete, A/u, non minore del doppio del copriferro;");
        Legenda("A", "area della sezione;");
        Legenda("A" + Sub("k"), "area racchiusa dalla linea media della parete;");
        Legenda("u", "perimetro della sezione;");
        Legenda(q, "inclinazione delle bielle compresse;");
        Legenda("f" + Sub("ywd"), "resistenza di calcolo delle staffe;");
        Legenda("A" + Sub("sw"), "area della staffa;");
        Legenda("s", "passo delle staffe.");
        R("L’armatura longitudinale aggiuntiva vale:");
        Formula("A" + Sub("s1") + " f" + Sub("y1d") + " = (T" + Sub("Rd2") + " u" + Sub("k") + "/2A" + Sub("k") + ") cot " + q);
        Legenda("A" + Sub("s1") + " f" + Sub("y1d"), "area e resistenza di calcolo dell’armatura longitudinale;");
        Legenda("u" + Sub("k"), "perimetro dell’area A" + Sub("k") + ".");
    }
    // Everything down to the end of this block belongs to design: stability, service stresses,
    // cracking, deformability, joints, hierarchy of resistances and non-dissipative walls. A
    // section meant for assessments too has to be placed before this test.
    if (!val) {
        SottoTitolo("- Stabilità");
        R("La verifica di stabilità è condotta con un’analisi del secondo ordine, con legami costitutivi non lineari dei "
          "materiali e calcestruzzo non reagente a trazione.");
        R("Il valore limite della snellezza per ogni colonna è stato assunto pari a:");
        // Exactly one formula is printed. For DM2018 a normalised axial force of 0.25 gives a
        // limit of 25/0.5 = 50. The other formula contains C, so the legend below repeats the same
        // distinction and explains C only when it has been printed.
        if (c == vantor::TNormativa::DM2018)
            Formula(l + Sub("lim") + " = 25/" + radq + n);
        else
            Formula(l + Sub("lim") + " = 15.4 C/" + radq + n);
        Legenda(n, "= N" + Sub("Ed") + "/(A" + Sub("c") + " f" + Sub("cd") + ");");
        if (c != vantor::TNormativa::DM2018) {
            Legenda("C", "= 1.7 - r" + Sub("m") + ";");
            Legenda("r" + Sub("m"), "= M" + Sub("01") + "/M" + Sub("02") + " (|M" + Sub("01") + "| " + geq + " |M" +
                                        Sub("02") + "|);");
        }
        R("La snellezza vale " + l + " = l" + Sub("0") + "/i, con l" + Sub("0") +
          " lunghezza di libera inflessione e i raggio d’inerzia della sezione di calcestruzzo non fessurata.");
        // Kept in a variable because DM2008 and DM2018 print the same sentence after different
        // references for the imperfections. With Eurocodici neither branch runs and the sentence
        // does not appear.
        const std::string e2 = "In aggiunta viene considerata un’aliquota aggiuntiva che tenga conto dell’inflessione della "
                               "colonna pari a e2 := 0.222 e" + Sub("fy") + " l" + Sub("0") + "²/h.";
        if (c == vantor::TNormativa::DM2008) {
            R("Si considerano le imperfezioni indicate al punto 4.1.2.1.7.3 del D.M. 14/01/2008.");
            R(e2);
        } else if (c == vantor::TNormativa::DM2018) {
            R("Si considerano le imperfezioni indicate al punto 4.1.2.3.9.3 del D.M. 17/01/2018, con un’eccentricità pari "
              "a 1/300 dell’altezza della colonna.");
            R(e2);
        }
        SottoTitolo("- Stato tensionale", 1);
        R("La verifica agli stati limite di esercizio è condotta con legami elastici lineari dei materiali, sezioni piane, "
          "perfetta aderenza e calcestruzzo non reagente a trazione; può essere impostato un coefficiente di "
          "omogeneizzazione diverso da quello usuale. Per le combinazioni caratteristica, frequente e quasi permanente le "
          "tensioni sono confrontate con i limiti dei materiali.");
        SottoTitolo("- Fessurazione");
        R("L’armatura minima vale:");
        // With kc = 0.4, k = 1, a concrete strength of 3 N/mm², a tension area of 150000 mm² and a
        // steel stress of 200 N/mm², the minimum area is 0.4 · 3 · 150000/200 = 900 mm².
        Formula("A" + Sub("s") + " = k" + Sub("c") + " k f" + Sub("ct,eff") + " A" + Sub("ct") + "/" + s + Sub("s"));
        R("con k" + Sub("c") + " pari a 0.4 per flessione senza compressione e a 1 per trazione, f" + Sub("ct,eff") +
          " pari a 3 N/mm² in mancanza di dati.");
        R("L’ampiezza delle fessure vale:");
        Formula("w" + Sub("k") + " = " + bt + " s" + Sub("rm") + " " + e + Sub("sm"));
        // The bracket reduces the steel strain for the concrete still working between cracks. With
        // both coefficients at 1 and a cracking stress equal to half the steel stress it is 1 -
        // 0.25 = 0.75; with the second coefficient at 0.5, for long-term loads, it rises to 0.875
        // and the cracks are wider.
        Formula(e + Sub("sm") + " = (" + s + Sub("s") + "/E" + Sub("s") + ")[1 - " + bt + Sub("1") + " " + bt + Sub("2") +
                " (" + s + Sub("sr") + "/" + s + Sub("s") + ")" + Sup("2") + "]");
        R("con " + bt + Sub("1") + " pari a 0.5 per barre lisce e 1 per barre ad aderenza migliorata, " + bt + Sub("2") +
          " pari a 0.5 per carichi di lunga durata o ripetuti e 1 per un solo carico di breve durata;");
        // Lengths are in millimetres, and the constant 50 is a length too. Ribbed bars of 16 mm in
        // bending with a ratio of 0.02 give 50 + 0.25 · 0.8 · 0.5 · 16/0.02 = 50 + 80 = 130 mm.
        Formula("s" + Sub("rm") + " = 50 + 0.25 k" + Sub("1") + " k" + Sub("2") + " " + F("f") + "/" + r + Sub("r"));
        R("con k" + Sub("1") + " pari a 1.6 per barre lisce e 0.8 per barre ad aderenza migliorata, k" + Sub("2") +
          " pari a 0.5 per flessione e 1 per trazione semplice, " + F("f") +
          " diametro delle barre in mm (diametro medio se diversi).");
        R("La fessurazione per taglio è accettabile con un passo adeguato delle staffe e non va verificata dove non è "
          "richiesta armatura a taglio.");
        SottoTitolo("- Verifiche a deformabilità", 1);
        R("La curvatura della sezione vale:");
        // Weights the curvatures of the uncracked and the cracked section. With c = 1 and a moment
        // twice the cracking moment, the weight is 1 - 0.25 = 0.75, so three quarters of the
        // cracked curvature and one quarter of the other. At M equal to the cracking moment the
        // weight is 0.
        Formula(q + " = (1 - " + z + ") " + q + Sub("I") + " + " + z + " " + q + Sub("II") + ",   " + z + " = 1 - c (M" +
                Sub("cr") + "/M)" + Sup("2"));
        R("con c = 1 per carichi permanenti. L’elemento è suddiviso in n tratti uguali e l’abbassamento del punto j vale:");
        // The same Greek letter stands for a rotation with subscript A and for a curvature with
        // subscript i, so the legend below has to explain both. The sum takes the curvature of
        // each segment times its distance from point j, and subtracts it from the line given by
        // the end rotation.
        Formula(F("d") + Sub("j") + " = " + q + Sub("A") + " x" + Sub("j") + " - " + S + " (x" + Sub("j") + " - x" + Sub("i") +
                ") " + q + Sub("i") + " " + dl + "x");
        Legenda(q + Sub("A"), "rotazione dell’estremo iniziale;");
        Legenda("x" + Sub("j"), "ascissa del punto j;");
        Legenda(dl + "x", "lunghezza del tratto;");
        Legenda(q + Sub("i"), "curvatura del tratto i.");
        if (c == vantor::TNormativa::DM2008) {
            SottoTitolo("- Verifica dei nodi");
            R("I nodi strutturali vengono verificati nei riguardi di:");
            R("compressione:");
            // The strength factor and the shear limit share one line to keep the symbol next to
            // its definition. For an interior joint and a concrete strength of 25 MPa it is 0.6 ·
            // (1 - 25/250) = 0.54.
            Formula("V" + Sub("jbd") + " " + leq + " " + h + " f" + Sub("cd") + " b" + Sub("j") + " h" + Sub("jc") + " " +
                    radq + "(1 - " + n + Sub("d") + "/" + h + "),   " + h + " = " + a + Sub("j") + " (1 - f" + Sub("ck") +
                    "/250)");
            R("con f" + Sub("ck") + " in MPa e " + a + Sub("j") + " pari a 0.6 per nodi interni e 0.48 per nodi esterni;");
            R("trazione:");
            Formula("A" + Sub("sh") + " f" + Sub("ywd") + " " + geq + " " + g + Sub("Rd") + " (A" + Sub("s1") + " + A" +
                    Sub("s2") + ") f" + Sub("yd") + " (1 - 0.8 " + n + Sub("d") + ")   per nodi interni");
            Formula("A" + Sub("sh") + " f" + Sub("ywd") + " " + geq + " " + g + Sub("Rd") + " A" + Sub("s2") + " f" +
                    Sub("yd") + " (1 - 0.8 " + n + Sub("d") + ")   per nodi esterni");
            R("con " + g + Sub("Rd") + " pari a 1.2.");
        }
        // Nested in the design block, so the preference has no effect on the text for an
        // assessment. The two elastic spectrum notes and the paragraph on foundations depend on
        // this flag as well.
        if (scelta.gerarchia) {
            RigaVuota(2);
            Grassetto("- Particolari prescrizioni nell’ambito della gerarchia delle resistenze");
            RigaVuota();
            R("Il taglio di calcolo delle travi è ottenuto sommando il contributo dei carichi gravitazionali sulla trave "
              "semplicemente appoggiata e quello dei momenti resistenti delle cerniere plastiche di estremità, amplificati "
              "del fattore di sovraresistenza.");
            // Format receives just the literal with the two numbers; the Symbol piece in front is
            // joined afterwards, so its markers are not read as part of a format string. DM2018
            // prints 1.20 and 1.10, DM2008 and Eurocodici 1.20 and 1.00.
            R("Il fattore di sovraresistenza (" + g + Sub("Rd") + ")" +
              v::Format(" è assunto pari ad %1.2f per strutture in CD\"A\" e ad %1.2f per strutture in CD\"B\".",
                        {1.20, (c == vantor::TNormativa::Eurocodici || c == vantor::TNormativa::DM2008) ? 1.00 : 1.10}));
            R("I pilastri sono protetti dalla formazione di cerniere plastiche imponendo in ogni nodo:");
            Formula(S + "M" + Sub("C,Rd") + " " + geq + " " + g + Sub("Rd") + " " + S + "M" + Sub("b,Rd"));
            // This factor belongs to the joint condition between columns and beams and is separate
            // from the one printed above for beam shear. Class B gets 1.10 with DM2008 and 1.30
            // with DM2018; for the other norms a single line covers every class.
            if (c == vantor::TNormativa::DM2008 || c == vantor::TNormativa::DM2018) {
                R(g + Sub("Rd") + " = 1.30 per le strutture in CD\"A\";");
                R(g + Sub("Rd") + " = " + (c == vantor::TNormativa::DM2008 ? "1.10" : "1.30") + " per le strutture in CD\"B\";");
            } else {
                R(g + Sub("Rd") + " = 1.30 per tutte le classi di duttilità;");
            }
            Legenda("M" + Sub("C,Rd"), "momento resistente del pilastro convergente nel nodo;");
            Legenda("M" + Sub("b,Rd"), "momento resistente della trave convergente nel nodo.");
            R("Il taglio di calcolo dei pilastri vale V" + Sub("Ed") + " = " + g + Sub("Rd") + " (M" + Sub("Sup") + " + M" +
              Sub("Inf") + ")/l" + Sub("p") + ".");
            if (scelta.taglioSpettroElasticoPilastri) {
                R("Per i pilastri:");
                R("Valore massimo del taglio calcolato analizzando la struttura con lo spettro elastico.");
            }
            if (scelta.taglioSpettroElasticoTravi) {
                R("Per le travi:");
                R("Valore massimo del taglio calcolato analizzando la struttura con lo spettro elastico.");
            }
            // The first literal is made a std::string because two character pointers cannot be
            // added. The parentheses around the choice are needed too: + binds more tightly than
            // ?:, so without them the whole text before it would become part of the condition.
            R(std::string("Le fondazioni sono progettate sulla base delle resistenze degli elementi sovrastanti (punto "
                          "7.2.5), con un fattore di sovraresistenza pari a 1,1 in CD \"B\" e 1,3 in CD \"A\", e comunque "
                          "con sollecitazioni non maggiori di quelle di un’analisi elastica con ") +
              (c == vantor::TNormativa::DM2018 ? "fattore di comportamento" : "fattore di struttura") + " q = 1.");
        }
        // The called function prints through R and this chapter's font object is still alive, so
        // the paragraph comes out in the same font as the rest. Called on its own, it would use
        // whatever font is then in force.
        if (scelta.pareteNonDissipativa)
            StampaPrescrizionePareteNonDissipative();
    }
    // Leaves the shared alignment at justified whatever was printed last, since a closing figure
    // or formula may depend on flags and the next chapter should not inherit its setting.
    v::StampaAlign = 3;
}

// ---------------------------------------------------------------------------

void StampaVerificaElasticaAcciaio()
{
    // Text of the elastic check, called from the steel chapter. It opens no heading and sets no
    // font, so its lines follow the settings of the caller.
    const std::string s = F("s"), t = F("t"), g = F("g");
    R("Le verifiche elastiche assicurano che in nessun punto della sezione venga superata la resistenza di progetto.");
    R("La formula utilizzata è:");
    Formula(s + Sub("id") + " " + leq + " f" + Sub("d"));
    R("Dove:");
    Formula("f" + Sub("d") + " = f" + Sub("y") + " / " + g + Sub("m"));
    // Combines normal and shear stress at one point. With 100 and 50 the result is the root of
    // 10000 + 3 · 2500 = 17500, about 132.3, to be compared with the design strength.
    Formula(s + Sub("id") + "(x,y) = " + radq + "(" + s + Sup("2") + "(x,y) + 3 · " + t + Sup("2") + "(x,y))");
    Legenda("f" + Sub("d"), "tensione di progetto;");
    Legenda("f" + Sub("y"), "tensione di snervamento;");
    Legenda(g + Sub("m"), "coefficiente di riduzione dipendente dalla normativa di riferimento;");
    Legenda(s + Sub("id") + "(x,y)", "tensione ideale;");
    Legenda(t + "(x,y)", "tensione tangenziale nel punto di coordinate x e y;");
    Legenda(s + "(x,y)", "tensione normale nel punto di coordinate x e y.");
    R("inoltre,");
    // General bending for axes that need not be principal. When Jxy is 0 the first fraction
    // becomes Mx · Jy/(Jx Jy) = Mx/Jx and the second My/Jy, which is the usual formula. The minus
    // sign before the x term belongs to the sign convention of My.
    Formula(s + "(x,y) = N / A + ((Mx · Jy + My · Jxy) / (Jx Jy - Jxy" + Sup("2") + ")) · y - ((My · Jx + Mx · Jxy) / (Jx Jy - Jxy" +
            Sup("2") + ")) · x");
    Formula(t + "(x,y) = V / A" + Sub("T"));
    R("Dove, rispetto al sistema di riferimento baricentrico utilizzato:");
    R("x, y: ascissa e ordinata di un punto generico della sezione;");
    R("N, Mx, My: azioni esterne capaci di generare tensioni normali sulla sezione;");
    R("V: azione esterna capace di generare tensioni tangenziali sulla sezione;");
    R("Jx, Jy, Jxy: momenti d’inerzia della sezione;");
    R("A" + Sub("T") + ": area resistente a taglio.");
    RigaVuota(2);
}

// Heading plus text, split like the concrete chapter. The norm is all that the text needs from the
// model, so TestoTeoriaElementiAcciaio takes it directly and no record is built.
void StampaTeoriaElementiAcciaio(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Elementi in Acciaio.");
    TestoTeoriaElementiAcciaio(Norma(m));
}

// Prints resistance, stability, displacement and hierarchy checks for steel in sequence. The norm
// c changes just the title and sentence on ductility class compatibility near the middle; the
// remaining text is the same for every norm. The tables go through the shared column and cell
// arrays, which are filled before use.
void TestoTeoriaElementiAcciaio(vantor::TNormativa c, const std::string& font)
{
    const TFontTeoria carattere(font);
    // The Greek chi is called c0 because c is already the norm in this function. Mixing them up
    // would not compile in a string expression, but the similar names are easy to misread.
    const std::string g = F("g"), c0 = F("c"), f = F("f"), l = F("l"), a = F("a"), r = F("r"), bt = F("b");
    const std::string BI1 = v::Rtf_BI1, BI0 = v::Rtf_BI0;
    Grassetto("- VERIFICHE DI RESISTENZA");
    RigaVuota();
    R("Le verifiche di resistenza per gli elementi in acciaio risultano così organizzate:");
    RigaVuota();
    for (const char* x : {"Verifica di resistenza delle aste tese;", "Verifica di resistenza delle aste compresse;",
                          "Verifica di resistenza delle aste inflesse;",
                          "Verifica di resistenza delle aste soggette ad azione tagliante;",
                          "Verifica di resistenza delle aste soggette ad azione tagliante e flettente;",
                          "Verifica di resistenza delle aste pressoinflesse;"})
        R(x);
    RigaVuota();
    R("La filosofia introdotta dall’Eurocodice 3 conduce a classificare le sezioni secondo il seguente prospetto");
    RigaVuota();
    // Widths, alignments and flags live in arrays shared by the report's tables, so they are
    // filled before ApriTabellaBuffer for every column used. A value not set here would be the one
    // left by an earlier table.
    LarghezzeColonne[0] = 2000;
    LarghezzeColonne[1] = 6000;
    AllineamentiColonne[0] = 1;
    AllineamentiColonne[1] = 3;
    FlagColonne[0] = FlagColonne[1] = false;
    ApriTabellaBuffer(2);
    const char* classi[4][2] = {
        {"Sezione di Classe 1", "Sezioni in grado di sviluppare una cerniera plastica con la capacità rotazionale richiesta "
                                "dall’analisi plastica senza riduzione della resistenza."},
        {"Sezione di Classe 2", "Sezioni in grado di sviluppare il proprio momento plastico, ma con capacità rotazionale "
                                "limitata."},
        {"Sezione di Classe 3", "Sezioni in cui la tensione nella fibra estrema compressa può raggiungere lo snervamento "
                                "(distribuzione elastica lineare), ma l’instabilità locale impedisce lo sviluppo del "
                                "momento plastico."},
        {"Sezione di Classe 4", "Sezioni in cui l’instabilità locale impedisce di raggiungere il momento elastico."}};
    // The two cells are rewritten for each row and handed over by RigaTabellaBuffer, so both must
    // be set before the call. A cell left alone would repeat the text of the row above.
    for (const auto& riga : classi) {
        TestiCelle[0] = riga[0];
        TestiCelle[1] = riga[1];
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
    R("Per le sezioni sottili di classe 4 si utilizzano le proprietà efficaci delle parti compresse: l’instabilità locale è "
      "messa in conto riducendo le parti reagenti della sezione, tanto più quanto più la sezione è compressa.");
    RigaVuota();
    Grassetto("Verifiche Plastiche");
    // Adds the blank line and the bold italic markers for the titles of the plastic checks. It
    // prints through R, so the titles are justified and take the theory font like the text around
    // them.
    auto sezione = [&](const std::string& titolo) {
        RigaVuota();
        R(BI1 + titolo + BI0);
    };
    sezione("Trazione");
    R("L’azione assiale di calcolo deve rispettare la condizione:");
    Formula("N" + Sub("Ed") + " " + leq + " N" + Sub("t,Rd") + ",   N" + Sub("t,Rd") + " = min(N" + Sub("pl,Rd") + ", N" +
            Sub("u,Rd") + ")");
    // The smaller of the two governs. With A = 2000 mm², fy = 275 and a factor of 1.05 yielding
    // gives 523.8 kN; a net area of 1700 mm² with fu = 430 and a factor of 1.25 gives 526.3 kN, so
    // here the gross section decides, by a small margin.
    Formula("N" + Sub("pl,Rd") + " = A · f" + Sub("y") + " / " + g + Sub("Mo") + ";   N" + Sub("u,Rd") + " = 0.9 · A" +
            Sub("nett") + " · f" + Sub("u") + " / " + g + Sub("M2"));
    R("Dove, ancora:");
    Legenda("A", "area lorda della sezione;");
    Legenda("A" + Sub("nett"), "area netta della sezione;");
    Legenda("f" + Sub("u") + ", f" + Sub("y"), "tensioni di rottura e di snervamento;");
    Legenda(g + Sub("Mo") + ", " + g + Sub("M2"), "coefficienti di riduzione.");
    sezione("Compressione");
    Formula("N" + Sub("Ed") + " " + leq + " N" + Sub("c,Rd"));
    Formula("N" + Sub("c,Rd") + " = A · f" + Sub("y") + " / " + g + Sub("Mo") + "\tPer sezioni di classe 1, 2 e 3");
    Formula("N" + Sub("c,Rd") + " = A" + Sub("eff") + " · f" + Sub("y") + " / " + g + Sub("M1") + "\tPer sezioni di classe 4");
    R("dove:");
    Legenda("A", "area della sezione;");
    Legenda("A" + Sub("eff"), "area efficace della sezione;");
    Legenda("f" + Sub("y"), "tensione di snervamento;");
    Legenda(g + Sub("Mo") + ", " + g + Sub("M1"), "coefficienti di riduzione.");
    sezione("Taglio");
    R("Per ogni sezione deve risultare:");
    // The first fraction is the use of the section, so 1 is the limit. Dividing by the root of 3
    // turns the yield stress into a shear strength, in agreement with the factor 3 on the shear
    // stress in the elastic formula.
    Formula("V" + Sub("sd") + " / V" + Sub("pl,Rd") + " " + leq + " 1;   V" + Sub("pl,Rd") + " = (A" + Sub("t") + " · f" +
            Sub("y") + " / " + F("Ö") + "3) / " + g + Sub("Mo"));
    R("dove:");
    Legenda("A" + Sub("t"), "area resistente a taglio;");
    Legenda("f" + Sub("y"), "tensione di snervamento;");
    Legenda(g + Sub("Mo"), "coefficiente di riduzione.");
    sezione("Flessione");
    Formula("M" + Sub("Sd") + " / M" + Sub("Rd") + " " + leq + " 1");
    R("con M" + Sub("Rd") + " dipendente dalla classe della sezione:");
    Formula("M" + Sub("Rd") + " = M" + Sub("pl") + " = W" + Sub("pl") + " f" + Sub("y") + " / " + g + Sub("Mo") +
            " per le classi 1 e 2");
    Formula("M" + Sub("Rd") + " = M" + Sub("el") + " = W" + Sub("el") + " f" + Sub("y") + " / " + g + Sub("Mo") +
            " per la classe 3");
    Formula("M" + Sub("Rd") + " = W" + Sub("eff") + " f" + Sub("y") + " / " + g + Sub("Mo") + " per la classe 4");
    R("dove:");
    Legenda("W" + Sub("pl") + ", W" + Sub("el") + ", W" + Sub("eff"), "moduli di resistenza plastico, elastico ed efficace;");
    Legenda("f" + Sub("y"), "tensione di snervamento;");
    Legenda(g + Sub("Mo"), "coefficiente di riduzione.");
    sezione("Flessione e Taglio");
    R("Se il taglio supera la metà della resistenza plastica a taglio, il momento plastico è ridotto del fattore (1 - " + r +
      "):");
    // The reduction starts from zero at half the plastic shear: (2 · 0.5 - 1)² = 0, so the moment
    // does not jump at the threshold. At 75% it is (1.5 - 1)² = 0.25 and the plastic moment is
    // multiplied by 0.75.
    Formula(r + " = ((2 · V" + Sub("sd") + " / V" + Sub("pl,Rd") + ") - 1)" + Sup("2"));
    R("Dove vale la terminologia assunta per le verifiche a taglio.");
    sezione("Presso Flessione");
    R("Per le sezioni di classe 1 e 2:");
    // A linear sum of the two axes: 0.6 about y leaves 0.4 about z. The resisting moments in the
    // denominators are already reduced for axial force, which is why the axial force has no term
    // of its own.
    Formula("(M" + Sub("y,Ed") + " / M" + Sub("Ny,Rd") + ") + (M" + Sub("z,Ed") + " / M" + Sub("Nz,Rd") + ") " + leq + " 1");
    R("dove:");
    Legenda("M" + Sub("Ny,Rd") + ", M" + Sub("Nz,Rd"), "momenti resistenti ridotti per effetto dello sforzo normale;");
    Legenda("M" + Sub("y,Ed") + ", M" + Sub("z,Ed"), "momenti di calcolo.");
    R("Per le sezioni di classe 3, in assenza di taglio, la verifica combinata è una verifica tensionale condotta con le "
      "verifiche elastiche; per le sezioni di classe 4 le verifiche tensionali elastiche considerano le sole parti "
      "efficaci.");
    RigaVuota();
    Grassetto("Verifiche Elastiche");
    RigaVuota();
    v::StampaBold = false;
    StampaVerificaElasticaAcciaio();

    Grassetto("- VERIFICHE DI STABILITA’ GLOBALE");
    R("Le membrature sono verificate come uniformemente compresse:");
    Formula("N" + Sub("Ed") + " / N" + Sub("b,Rd") + " " + leq + " 1");
    Formula("N" + Sub("b,Rd") + " = " + c0 + " · A · f" + Sub("y") + " / " + g + Sub("M1") + " per sezioni di classe 1, 2 e 3");
    Formula("N" + Sub("b,Rd") + " = " + c0 + " · A" + Sub("eff") + " · f" + Sub("y") + " / " + g + Sub("M1") +
            " per sezioni di classe 4");
    R("con " + c0 + " funzione della snellezza adimensionale:");
    // At a slenderness of 0.2 the imperfection term vanishes: phi = 0.5 · (1 + 0.04) = 0.52, the
    // root of 0.2704 - 0.04 is 0.48, and the factor is 1/(0.52 + 0.48) = 1. Below that value the
    // formula would exceed 1, hence the limit written at the end.
    Formula(c0 + " = 1 / (" + f + " + " + radq + "(" + f + Sup("2") + " - " + l + Sub("a") + Sup("2") + ")) " + leq + " 1;   " +
            f + " = 0.5 · [1 + " + a + " · (" + l + Sub("a") + " - 0.2) + " + l + Sub("a") + Sup("2") + "]");
    // The slenderness uses the same area as the resistance formula of its class: gross for classes
    // 1 to 3, effective for class 4. The two pairs of formulas have to be changed together.
    Formula(l + Sub("a") + " = " + radq + "(A · f" + Sub("y") + " / N" + Sub("cr") + ") per le classi 1, 2 e 3;   " + l +
            Sub("a") + " = " + radq + "(A" + Sub("eff") + " · f" + Sub("y") + " / N" + Sub("cr") + ") per la classe 4");
    R("dove " + a + " è il fattore di imperfezione tabellato e N" + Sub("cr") +
      " il carico critico elastico della sezione lorda per il modo di instabilità e la lunghezza di libera inflessione "
      "considerati.");
    RigaVuota(2);
    Grassetto("- VERIFICA DEGLI SPOSTAMENTI LATERALI");
    R("Secondo il punto 4.2.4.2.2 delle N.T.C. gli spostamenti laterali in testa ai pilastri sono verificati per le "
      "combinazioni di esercizio, limitandoli a una frazione dell’altezza del pilastro e dell’altezza dell’edificio "
      "scelta in funzione degli effetti sugli elementi portati, del comfort e degli effetti sui carichi.");
    RigaVuota(2);
    Grassetto("- CONTROLLO DEL CONTENIMENTO DEL DANNO NEGLI ELEMENTI NON STRUTTURALI.");
    R("Secondo il punto 7.3.7.2 delle N.T.C., per le classi d’uso I e II gli spostamenti d’interpiano allo SLD restano "
      "inferiori al limite relativo agli elementi non strutturali presenti; per le classi d’uso III e IV la verifica è "
      "condotta allo SLO.");
    RigaVuota(2);
    // The one place where the norm matters in this chapter. DM2018 speaks of the behaviour factor
    // and the other norms of the structure factor; the references to the code are the same in both
    // branches.
    if (c == vantor::TNormativa::DM2018) {
        Grassetto(" Compatibilità tra fattore di comportamento e classificazione delle sezioni in acciaio");
        R("Secondo il punto 7.5.3.1 e la tabella 7.5.III delle N.T.C. la classe delle sezioni degli elementi dissipativi è "
          "compatibile con la classe di duttilità e con il fattore di comportamento utilizzato.");
    } else {
        Grassetto("- COMPATIBILITA’ TRA  FATTORE DI STRUTTURA E CLASSIFICAZIONE DELLE SEZIONI IN ACCIAIO.");
        R("Secondo il punto 7.5.3.1 e la tabella 7.5.III delle N.T.C. la classe delle sezioni degli elementi dissipativi è "
          "compatibile con la classe di duttilità e con il fattore di struttura utilizzato.");
    }
    RigaVuota(2);
    Grassetto("- VERIFICHE INSTABILITA’ FLESSO-TORSIONALE.");
    R("Secondo il punto 4.2.4.1.3.2 delle N.T.C. le travi ad I o H inflesse nel piano dell’anima con la piattabanda "
      "compressa non sufficientemente vincolata lateralmente sono verificate con:");
    Formula("M" + Sub("Ed") + " / M" + Sub("b,Rd") + " " + leq + " 1;   M" + Sub("b,Rd") + " = " + c0 + Sub("LT") + " · W" +
            Sub("y") + " · f" + Sub("yk") + " / " + g + Sub("M1"));
    R("\t- W" + Sub("y") + " = W" + Sub("pl,y") + " per le sezioni di classe 1 e 2;");
    R("\t- W" + Sub("y") + " = W" + Sub("el,y") + " per le sezioni di classe 3;");
    R("\t- W" + Sub("y") + " = W" + Sub("eff,y") + " per le sezioni di classe 4.");
    StampaFiguraImmagine(Image22(), 2);
    R("dove");
    StampaFiguraImmagine(Image23(), 2);
    R("dove la snellezza adimensionale vale:");
    StampaFiguraImmagine(Image24(), 2);
    R("con M" + Sub("cr") + " momento critico elastico della sezione lorda con i ritegni torsionali nell’ipotesi di momento "
      "uniforme; " + a + Sub("LT") + " dalla Tab. 4.2.VII.");
    // The symbol opens the line, a picture at the left inside the text.
    v::StampaAlign = 3;
    // This call does not end the paragraph, so the text printed next stands on the same line as
    // the symbol. StampaFiguraImmagine cannot be used here, because it closes the line after the
    // picture.
    v::Rtf_StampaImmagine(Image27(), 0, 1, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
    // Ends the line opened by the picture. T puts the font marker at the start of this text, so
    // the words after the symbol are in the theory font whatever the picture left behind.
    v::StampaGenCr3(T(" è stato assunto pari a 0.4. " + bt + " è stato assunto pari ad 0.75."));
    StampaFiguraImmagine(Image25(), 2);
    R("fattore che tiene conto della distribuzione reale del momento tra i ritegni torsionali, con k" + Sub("c") +
      " dalla Tab. 4.2.VIII.");
    v::StampaAlign = 2;
    // Printed directly instead of through Formula because bold and italic change within the
    // caption. The alignment set on the line above stays centred until the reset after the table.
    v::StampaGenCr3(T(v::Rtf_B1 + "Tabella 4.2.VII." + v::Rtf_B0 + v::Rtf_I1 +
                    " Definizione delle curve d’instabilità per le varie tipologie di sezione e per gli elementi inflessi." +
                    v::Rtf_I0));
    LarghezzeColonne[0] = 4000;
    LarghezzeColonne[1] = 1000;
    LarghezzeColonne[2] = 4000;
    for (int i = 0; i < 3; ++i) {
        AllineamentiColonne[static_cast<std::size_t>(i)] = 1;
        FlagColonne[static_cast<std::size_t>(i)] = false;
    }
    ApriTabellaBuffer(3);
    // Built once because two rows of the table use it. It holds Symbol markers, so the rows
    // containing it need the third argument of RigaTabellaBuffer set, as done in the loop below.
    const std::string minUg = "h/b" + leq + "2";
    const std::vector<std::array<std::string, 3>> curve = {
        {"Sezione trasversale", "Limiti", "Curva di instabilità da Tab. 4.2.VI"},
        {"Sezione laminata ad I", minUg, "b"},
        {"", "h/b>2", "c"},
        {"Sezione composta saldata", minUg, "c"},
        {"", "h/b>2", "d"},
        {"Altre sezioni trasversali", "", "d"}};
    // Row 0 is the heading, marked by the first argument. The third argument is set for the rows
    // whose cells may hold control markers; the heading has plain text. An empty first cell means
    // that the row continues the section type of the row above.
    for (std::size_t i = 0; i < curve.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            TestiCelle[k] = curve[i][k];
        RigaTabellaBuffer(i == 0, false, i > 0);
    }
    ChiudiTabellaBuffer();
    v::StampaAlign = 3;
    RigaVuota(2);
    Grassetto("- VERIFICHE INSTABILITA’ PRESSO-FLESSIONALE.");
    R("Il punto 4.2.4.1.3.3 delle N.T.C. rimanda a normative di comprovata validità: si utilizza la UNI EN 1993-1-1:2005, "
      "punto 6.3.3 e appendice B.");
    RigaVuota(2);
    Grassetto("- GERARCHIA DELLE RESISTENZE.");
    R("Secondo il punto 7.5.4.3 delle N.T.C. si applica la gerarchia delle resistenze tra trave e colonna e le regole di "
      "dettaglio: per ogni nodo trave-colonna deve risultare");
    v::StampaAlign = 2;
    // The size is saved before the first enlarged sign, since v::StampaCharSize is overwritten
    // twice below. The formula is printed in pieces because the summation signs need a larger size
    // than the text, and a single string passed to Formula has one size.
    const int corpo = v::StampaCharSize;
    v::StampaCharSize = 20;
    v::StampaGen3(T(F("S")));
    // Must come before the next piece, or the subscripts and the rest of the formula would be
    // printed at the size of the sign. In the calculation report the value comes from the text
    // settings and not from corpo.
    CorpoTeoria(corpo);
    v::StampaGen3(T("M" + Sub("C,pl,Rd") + " " + geq + " " + g + Sub("RD") + " · "));
    v::StampaCharSize = 20;
    v::StampaGen3(T(F("S")));
    CorpoTeoria(corpo);
    // ImpostaCarattereTesto decides the size in the calculation report. If no positive size
    // results, the one saved before the formula is put back, so the last piece and the following
    // paragraphs are printed at a usable size.
    if (v::StampaCharSize <= 0)
        v::StampaCharSize = corpo;
    v::StampaGenCr3(T("M" + Sub("b,pl,Rd")));
    v::StampaAlign = 3;
    R("dove:");
    Legenda(g + Sub("RD"), "pari a 1,3 per una struttura in classe di duttilità CD \"A\" e 1.1 in classe CD \"B\";");
    Legenda("M" + Sub("C,pl,Rd"), "momento resistente della colonna ai livelli di sforzo normale delle combinazioni sismiche;");
    Legenda("M" + Sub("b,pl,Rd"), "momenti resistenti delle travi convergenti nel nodo.");
    RigaVuota(2);
    Grassetto("- EFFETTI DELLE IMPERFEZIONI.");
    R("Le imperfezioni geometriche e strutturali (mancanza di verticalità o di rettilineità, mancanza di accoppiamento, "
      "piccole eccentricità dei collegamenti reali) sono incluse implicitamente nelle resistenze delle membrature, come "
      "previsto al punto 4.2.3.5 delle N.T.C.");
    RigaVuota(2);
    Grassetto("- STABILITÀ DEI PANNELLI D’ANIMA A TAGLIO.");
    R("I pannelli d’anima delle membrature laminate o saldate sono verificati nei riguardi dell’instabilità per taglio allo "
      "stato limite ultimo (vedi C4.2.4.1.3.4.1 – Circolare esplicativa e UNI EN 1993-1-5:2007).");
    R("Ed essendo, inoltre:");
    StampaFiguraImmagine(Image28(), 1);
    R("I pannelli non irrigiditi vanno verificati se:");
    StampaFiguraImmagine(Image29(), 1);
    R("Mentre i pannelli irrigiditi vanno verificati se:");
    StampaFiguraImmagine(Image30(), 1);
    R("Il contributo delle ali (piattabande) vale:");
    StampaFiguraImmagine(Image31(), 1);
    R("Il contributo dell’anima vale:");
    StampaFiguraImmagine(Image32(), 1);
    // Every setting is given again because the curve table above left its widths, alignments and
    // flags in the shared arrays. Its third column also remains there, but opening with 2 columns
    // leaves it out.
    LarghezzeColonne[0] = 1000;
    LarghezzeColonne[1] = 6000;
    AllineamentiColonne[0] = 1;
    AllineamentiColonne[1] = 0;
    FlagColonne[0] = true;
    FlagColonne[1] = false;
    ApriTabellaBuffer(2);
    const std::vector<std::array<std::string, 3>> simboli = {
        {"h", "w", "Altezza del pannello"},
        {"t", "", "Spessore del pannello"},
        {"a", "", "Larghezza del pannello"},
        {"V", "bw,rd", "Contributo resistente dell’anima"},
        {"V", "bf,rd", "Contributo resistente delle ali (piattabande)"},
        {"f", "yw", "Valore di snervamento dell’acciaio dei pannelli d’anima"},
        {"b", "f,sup", "Larghezza dell’ala superiore"},
        {"b", "f,inf", "Larghezza dell’ala inferiore"},
        {"t", "f,sup", "Spessore dell’ala superiore"},
        {"t", "f,inf", "Spessore dell’ala inferiore"},
        {"h", "", "Altezza totale della sezione (comprese le ali)"}};
    // The symbol is stored as letter and subscript so that the subscript markers are added only
    // where there is one. The last argument repeats that test: "V" with "bw,rd" needs the markers
    // read, while "t" alone is plain text.
    for (const auto& x : simboli) {
        TestiCelle[0] = x[1].empty() ? x[0] : x[0] + Sub(x[1]);
        TestiCelle[1] = x[2];
        RigaTabellaBuffer(false, false, !x[1].empty());
    }
    ChiudiTabellaBuffer();
    // The alignment, bold and italic of the writer are brought back to plain justified text, so
    // the chapter after this one does not depend on how the tables and captions left them.
    v::StampaAlign = 3;
    v::StampaBold = v::StampaItalic = false;
    RigaVuota(2);
}

// ---------------------------------------------------------------------------

void StampaTeoriaElementiLegno()
{
    StampaIntestazione(3, " Elementi in Legno.");
    TestoTeoriaElementiLegno();
}

// Prints the timber checks: bending with tension or compression, combined instability, shear,
// torsion and their combination. The text is the same for every norm, so there is no norm
// parameter. Symbols used by several formulas are built once at the top and shared by formulas and
// legends.
void TestoTeoriaElementiLegno(const std::string& font)
{
    const TFontTeoria carattere(font);
    const std::string s = F("s"), l = F("l"), bt = F("b"), t = F("t"), p = F("p");
    // Formulas of this chapter are tabbed justified lines.
    auto f = [](const std::string& x) { R("\t" + x); };
    // Like Legenda but with a leading tab, so that the symbols line up with the indented formulas
    // of this chapter. It adds the colon itself, and the meaning must not start with one.
    auto leg = [](const std::string& sim, const std::string& sig) { R("\t" + sim + "\t: " + sig); };
    v::StampaBold = false;
    R("VERIFICHE AGLI STATI LIMITE ULTIMI");
    RigaVuota();
    R("Le verifiche vengono effettuate secondo le indicazioni contenute nelle N.T.C.");
    RigaVuota();
    Grassetto("Verifica a presso-tenso-flessione.");
    RigaVuota();
    R("Affinché l’esito della verifica risulti positivo devono essere soddisfatte le seguenti condizioni:");
    RigaVuota();
    const std::string st = s + Sub("t,0,d"), smy = s + Sub("m,y,d"), smz = s + Sub("m,z,d"), sc = s + Sub("c,0,d");
    const std::string kcm = "k" + Sub("crit,m"), kcc = "k" + Sub("crit,c"), fm = "f" + Sub("m,d"), km = "k" + Sub("m");
    // Already starts with the colon, so its two uses go through R directly. Passing it to leg
    // would print two colons.
    const std::string kmLinea = ": 0.7 per le sezioni rettangolari, 1.0 per le altre sezioni;";
    R("- Per elementi tenso-inflessi:");
    // The two conditions differ in which bending axis is reduced by km, and both must hold. With
    // ratios of 0.2 for tension, 0.5 about y and 0.3 about z, a km of 0.7 and kcrit = 1, the first
    // gives 0.2 + 0.5 + 0.21 = 0.91 and the second 0.2 + 0.35 + 0.3 = 0.85.
    f("(" + st + " / f" + Sub("t,0,d") + ") + (" + smy + " / (" + kcm + " · " + fm + ")) + " + km + "(" + smz + " / " + fm +
      ") " + leq + " 1");
    f("(" + st + " / f" + Sub("t,0,d") + ") + " + km + "(" + smy + " / " + fm + ") + (" + smz + " / (" + kcm + " · " + fm +
      ")) " + leq + " 1");
    R("dove:");
    leg(st, "tensione di trazione parallela alla fibratura;");
    leg(smy + ", " + smz, "tensioni di flessione attorno agli assi y e z;");
    leg("f" + Sub("t,0,d"), "resistenza di calcolo a trazione parallela alla fibratura;");
    leg(fm, "resistenza di calcolo a flessione;");
    R("\t" + km + "\t" + kmLinea);
    leg(kcm, "coefficiente di riduzione della tensione critica per instabilità flesso-torsionale delle travi:");
    f(kcm + " = 1 se " + l + Sub("rel,m") + " " + leq + " 0.75");
    // The three branches meet closely at the limits. At 0.75 this line gives 1.56 - 0.5625 =
    // 0.9975 against 1, and at 1.4 it gives 0.51, the same as 1/1.96 = 0.51 from the last branch.
    // The limits and coefficients must be changed as a set.
    f(kcm + " = 1.56 - 0.75 · " + l + Sub("rel,m") + " se 0.75 < " + l + Sub("rel,m") + " " + leq + " 1.4");
    f(kcm + " = 1 / " + l + Sub("rel,m") + Sup("2") + " se 1.4 < " + l + Sub("rel,m"));
    R("dove:");
    leg(l + Sub("rel,m") + " = " + radq + "(f" + Sub("m,k") + " / " + s + Sub("m,crit") + ")", "snellezza relativa della trave;");
    leg("f" + Sub("m,k"), "resistenza caratteristica a flessione;");
    leg(s + Sub("m,crit") + " = M" + Sub("y,crit") + " / W" + Sub("y"), "tensione critica per flessione;");
    leg("M" + Sub("y,crit") + " = (" + p + " / l" + Sub("eff") + ") · " + radq + "(E" + Sub("0.05") + " · I" + Sub("z") +
            " · G" + Sub("0.05") + " · I" + Sub("tor") + ")",
        "momento critico per instabilità flesso-torsionale attorno all’asse forte;");
    leg("W" + Sub("y") + " = 2 · I" + Sub("y") + " / h", "modulo di resistenza attorno all’asse forte;");
    leg("E" + Sub("0.05"), "modulo elastico caratteristico parallelo alla fibratura;");
    leg("G" + Sub("0.05") + " = E" + Sub("0.05") + " · (G" + Sub("mean") + " / E" + Sub("0,mean") + ")",
        "modulo di taglio caratteristico;");
    leg("I" + Sub("y") + ", I" + Sub("z"), "momenti d’inerzia attorno agli assi forte e debole;");
    leg("I" + Sub("tor"), "momento d’inerzia torsionale;");
    leg("l" + Sub("eff"), "luce efficace;");
    leg("h", "altezza della sezione.");
    RigaVuota();
    R("- Per elementi presso-inflessi:");
    f("(" + sc + " / (" + kcc + " · f" + Sub("c,0,d") + "))" + Sup("2") + " + (" + smy + " / " + fm + ") + " + km + "(" + smz +
      " / " + fm + ") " + leq + " 1");
    f("(" + sc + " / (" + kcc + " · f" + Sub("c,0,d") + "))" + Sup("2") + " + " + km + "(" + smy + " / " + fm + ") + (" + smz +
      " / " + fm + ") " + leq + " 1");
    R("dove:");
    leg(sc, "tensione di compressione parallela alla fibratura;");
    leg(smy + ", " + smz, "tensioni di flessione attorno agli assi y e z;");
    leg("f" + Sub("c,0,d"), "resistenza di calcolo a compressione parallela alla fibratura;");
    leg(fm, "resistenza di calcolo a flessione;");
    R("\t" + km + "\t" + kmLinea);
    // At a relative slenderness of 0.3 the imperfection term in k is 0: k = 0.5 · (1 + 0.09) =
    // 0.545, the root of 0.2970 - 0.09 is 0.455, and the factor is 1/(0.545 + 0.455) = 1. Greater
    // slenderness brings it below 1.
    leg(kcc + " = 1 / (k + " + radq + "(k" + Sup("2") + " - " + l + Sub("rel,c") + Sup("2") + "))",
        "coefficiente di riduzione della tensione critica per instabilità di colonna;");
    leg("k = 0.5 · [1 + " + bt + Sub("c") + " · (" + l + Sub("rel,c") + " - 0.3) + " + l + Sub("rel,c") + Sup("2") + "]", "");
    leg(l + Sub("rel,c") + " = " + radq + "(f" + Sub("c,0,k") + " / " + s + Sub("c,crit") + ")", "snellezza relativa;");
    leg("f" + Sub("c,0,k"), "resistenza caratteristica a compressione;");
    leg(s + Sub("c,crit") + " = " + p + Sup("2") + " · E" + Sub("0.05") + " / " + l + Sup("2"), "tensione critica euleriana;");
    leg(bt + Sub("c"), "coefficiente di imperfezione (vale 0.2 per legno massiccio e 0.1 per legno lamellare);");
    leg(l + " = l" + Sub("0") + " / i", "snellezza geometrica;");
    leg("i = " + radq + "(I / A)", "raggio d’inerzia;");
    leg("I", "momento d’inerzia attorno all’asse debole;");
    leg("A", "area della sezione.");
    RigaVuota();
    R("- Per elementi presso-inflessi con instabilità composta:");
    // Here compression enters in linear form, while in the previous pair it is squared. For a
    // ratio of 0.5 that means 0.5 against 0.25, so this pair is the stricter one when compression
    // and bending act together.
    f("(" + sc + " / (" + kcc + " · f" + Sub("c,0,d") + ")) + (" + smy + " / (" + kcm + " · " + fm + ")) + " + km + "(" + smz +
      " / " + fm + ") " + leq + " 1");
    f("(" + sc + " / (" + kcc + " · f" + Sub("c,0,d") + ")) + " + km + "(" + smy + " / " + fm + ") + (" + smz + " / (" + kcm +
      " · " + fm + ")) " + leq + " 1");
    R("dove il significato dei simboli è sopra riportato.");
    RigaVuota();
    // One sentence shared by shear, torsion and their combination, so the three sections stay
    // worded alike.
    const std::string intro = "La verifica dà esito positivo se risulta verificata la seguente condizione:";
    Grassetto("Verifica a taglio.");
    R(intro);
    f(t + Sub("d") + " " + leq + " f" + Sub("v,d"));
    leg(t + Sub("d"), "tensione tangenziale dovuta all’azione di taglio;");
    leg("f" + Sub("v,d"), "tensione tangenziale limite per l’azione di taglio.");
    RigaVuota();
    Grassetto("Verifica a torsione.");
    R(intro);
    f(t + Sub("tor,d") + " " + leq + " k" + Sub("sh") + " f" + Sub("v,d"));
    leg(t + Sub("tor,d"), "tensione tangenziale dovuta alla torsione;");
    leg("k" + Sub("sh"), "coefficiente che tiene conto della forma della sezione;");
    leg("f" + Sub("v,d"), "tensione tangenziale limite per l’azione torcente.");
    RigaVuota();
    Grassetto("Verifica a taglio-torsione.");
    R(intro);
    // The shear ratio and the torsion ratio are squared before adding. Ratios of 0.6 and 0.5 give
    // 0.36 + 0.25 = 0.61, which passes, although their plain sum would be above 1.
    f("(" + t + Sub("tor,d") + " / (k" + Sub("sh") + " f" + Sub("v,d") + "))" + Sup("2") + " + (" + t + Sub("d") + " / f" +
      Sub("v,d") + ")" + Sup("2") + " " + leq + " 1");
    leg(t + Sub("tor,d"), "tensione tangenziale dovuta alla torsione;");
    leg(t + Sub("d"), "tensione tangenziale dovuta all’azione di taglio;");
    leg("f" + Sub("v,d"), "tensione tangenziale limite per l’azione di taglio;");
    leg("k" + Sub("sh"), "coefficiente che tiene conto della forma della sezione.");
    RigaVuota(2);
}

// ---------------------------------------------------------------------------
// Pictures of the cross-laminated chapter

namespace {

// The colour values keep blue in the high byte and red in the low one: 0x800000 is the dark blue
// and 0x0000C0 the red. Writing a new one in the order used for web pages would swap the two.
constexpr vantor::TColor NeroX = 0x000000, BluX = 0x800000, RossoX = 0x0000C0, GrigioX = 0xA0A0A0, LegnoX = 0x9FD3EB,
                         LegnoY = 0x6FA9D2;

// Draws an arrow from the first point to the second with one or more filled heads at the end. Two
// heads mark a moment vector in the plate figure. The pen colour and width set here stay in force
// afterwards, so callers set their own pen before drawing other lines.
void FrecciaX(TDisegnoSoftware& d, double x1, double y1, double x2, double y2, vantor::TColor c, int punte = 1)
{
    d.Penna(c, 1.5);
    d.Linea(x1, y1, x2, y2);
    const double l = std::hypot(x2 - x1, y2 - y1);
    // A segment without length has no direction, and the division below would produce invalid
    // coordinates. The line has already been drawn by then; only the heads are left out.
    if (l < 1e-9)
        return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    for (int k = 0; k < punte; ++k) {
        // Each further head moves 7 units back along the arrow. Heads are 8 long, so two of them
        // overlap by 1 and read as a double arrow without a gap.
        const double px = x2 - ux * 7 * k, py = y2 - uy * 7 * k;
        // The tip and two base corners, 8 back and 3.5 to each side along the normal (-uy, ux). An
        // arrow from (0,0) to (40,0) has its head at (40,0), (32,3.5), (32,-3.5); a second head
        // has its tip at (33,0).
        d.Riempi({{px, py}, {px - ux * 8 - uy * 3.5, py - uy * 8 + ux * 3.5}, {px - ux * 8 + uy * 3.5, py - uy * 8 - ux * 3.5}},
                 c);
    }
}

// One perspective view of a three-layer plate: axis 1 to the right, axis 2
// receding at 30°, axis 3 upwards. Returns the screen point of plate
// coordinates (a along 1, b along 2, z along 3).
struct TVistaPiastra {
    // ox and oy place the front left corner of the mid-plane on the drawing. Length a, depth b and
    // layer thickness s have defaults, so {70, 190} sets the position alone; the position has no
    // default and must be given.
    double ox, oy, a = 160, b = 100, s = 9;
    vantor::TPointD P(double u, double v, double z) const
    {
        // Screen y grows downwards, so depth and height are subtracted. With the view at (70, 190)
        // the plate point (160, 100, 0) falls at x = 70 + 160 + 75 = 305 and y = 190 - 43 = 147.
        // The ratio 0.43/0.75 gives the 30° slope.
        return {ox + u + v * 0.75, oy - v * 0.43 - z};
    }
    void Disegna(TDisegnoSoftware& d) const
    {
        // Layers from the bottom: grain along 2, along 1, along 2.
        const vantor::TColor colori[3] = {LegnoY, LegnoX, LegnoY};
        for (int l = 0; l < 3; ++l) {
            // Heights are measured from the mid-plane, so the three layers run from -1.5s to 1.5s.
            // With s = 9 the boundaries are -13.5, -4.5, 4.5 and 13.5, and the middle layer
            // straddles height 0. The factor 1.5 also used for the top face and edges assumes
            // three layers.
            const double z0 = (l - 1.5) * s, z1 = z0 + s;
            d.Riempi({P(0, 0, z0), P(a, 0, z0), P(a, 0, z1), P(0, 0, z1)}, colori[l]);
            // Only the front and right faces are filled, being the ones visible from this
            // viewpoint. The outlines come after the fills of the same layer, as a later fill
            // would cover them.
            d.Riempi({P(a, 0, z0), P(a, b, z0), P(a, b, z1), P(a, 0, z1)}, colori[l]);
            d.Penna(NeroX, 1);
            d.Polilinea({P(0, 0, z0), P(a, 0, z0), P(a, b, z0)}, false);
        }
        d.Riempi({P(0, 0, 1.5 * s), P(a, 0, 1.5 * s), P(a, b, 1.5 * s), P(0, b, 1.5 * s)}, LegnoX);
        d.Penna(NeroX, 1);
        d.Polilinea({P(0, 0, 1.5 * s), P(a, 0, 1.5 * s), P(a, b, 1.5 * s), P(0, b, 1.5 * s)}, true);
        d.Polilinea({P(0, 0, -1.5 * s), P(0, 0, 1.5 * s)}, false);
        d.Polilinea({P(a, 0, -1.5 * s), P(a, 0, 1.5 * s)}, false);
        d.Polilinea({P(a, b, -1.5 * s), P(a, b, 1.5 * s)}, false);
        // Grain of the top layer along axis 1.
        d.Penna(LegnoY, 1);
        for (double v = 15; v < b; v += 15)
            d.Linea(P(6, v, 1.5 * s).X, P(6, v, 1.5 * s).Y, P(a - 6, v, 1.5 * s).X, P(a - 6, v, 1.5 * s).Y);
        // Mid-plane, dashed on the front face.
        d.Penna(RossoX, 1);
        // Dashes of 5 with gaps of 5, along the front edge where the depth is 0. The minimum stops
        // a last dash at the plate's end when the length is not a multiple of 10; with 160 the
        // last dash runs from 150 to 155.
        for (double u = 0; u < a; u += 10)
            d.Linea(P(u, 0, 0).X, P(u, 0, 0).Y, P(std::min(u + 5, a), 0, 0).X, P(std::min(u + 5, a), 0, 0).Y);
        // Axes beside the plate: 1 to the right, 2 receding, 3 upwards.
        const double tx = ox - 40, ty = oy + 40;
        // The three axes start from a common point 40 to the left of the plate's corner and 40
        // below it, clear of the drawing. The second arrow goes 30 across and 17 up, the same
        // slope as the receding edges of the plate.
        FrecciaX(d, tx, ty, tx + 40, ty, NeroX);
        d.Testo(tx + 44, ty - 4, "1", 9, 0, NeroX);
        FrecciaX(d, tx, ty, tx + 30, ty - 17, NeroX);
        d.Testo(tx + 33, ty - 28, "2", 9, 0, NeroX);
        FrecciaX(d, tx, ty, tx, ty - 40, NeroX);
        d.Testo(tx - 12, ty - 46, "3", 9, 0, NeroX);
    }
};

// Draws a letter with a smaller subscript for the picture labels. The markers of Sub belong to the
// document text and mean nothing to the drawing, so the subscript is placed by coordinates.
void EtichettaPedice(TDisegnoSoftware& d, double x, double y, const std::string& base, const std::string& pedice,
                     vantor::TColor c)
{
    d.Testo(x, y, base, 9, 0, c);
    // The subscript starts after the measured width of the base text plus 1, so it adapts to wide
    // and narrow letters. The size 9 given to the measurement must match the size used on the line
    // above.
    d.Testo(x + TDisegnoSoftware::LarghezzaTesto(base, 9) + 1, y + 5, pedice, 6.5, 0, c);
}

} // namespace

// Draws the sign conventions of the cross-laminated chapter: membrane forces on the left plate,
// moments and transverse shears on the right one. Both plates come from TVistaPiastra, and the
// arrows are placed in plate coordinates through its P, so they follow if the view is moved.
// Plates are drawn first so that arrows lie on top.
vantor::TBitmap Image38()
{
    TDisegnoSoftware d;
    d.Inizia(633, 327, vantor::clWhite);
    d.Testo(70, 40, "PROBLEMA MEMBRANALE", 10, 0, NeroX);
    d.Testo(370, 40, "PROBLEMA FLESSIONALE", 10, 0, NeroX);
    const TVistaPiastra m{70, 190}, f{370, 190};
    m.Disegna(d);
    f.Disegna(d);
    // Membrane forces in the mid-plane: normal on the faces, shear along them.
    auto forza = [&](const TVistaPiastra& v, double u, double w, double du, double dw, const std::string& p,
                     vantor::TColor c, int punte) {
        // Start and end are plate coordinates in the mid-plane, converted separately. Adding du
        // and dw to the screen points instead would lose the oblique direction of axis 2.
        const auto a = v.P(u, w, 0), b = v.P(u + du, w + dw, 0);
        FrecciaX(d, a.X, a.Y, b.X, b.Y, c, punte);
        // The label beyond the tip, along the arrow.
        const double l = std::max(std::hypot(b.X - a.X, b.Y - a.Y), 1.0);
        // The label goes 12 units beyond the tip, then is shifted by 8 and 6 so that its middle
        // and not its corner lies there. F11 starts at (267.5, 168.5) and ends at (312.5, 168.5),
        // so its label is placed at (316.5, 162.5).
        const double ex = b.X + (b.X - a.X) / l * 12 - 8, ey = b.Y + (b.Y - a.Y) / l * 12 - 6;
        // The first character is the base letter and the rest the subscript, so "F11" becomes F
        // with 11 below. A label must therefore have a single-letter base.
        EtichettaPedice(d, ex, ey, p.substr(0, 1), p.substr(1), c);
    };
    forza(m, m.a, m.b / 2, 45, 0, "F11", BluX, 1);
    forza(m, m.a / 2, m.b, 0, 45, "F22", BluX, 1);
    forza(m, m.a, m.b / 2 - 30, 0, -25, "F12", RossoX, 1);
    forza(m, m.a / 2 - 30, m.b, -30, 0, "F21", RossoX, 1);
    // Moments as double-headed vectors, transverse shears along axis 3.
    forza(f, f.a, f.b / 2, 0, 45, "M11", BluX, 2);
    forza(f, f.a / 2, f.b, -45, 0, "M22", BluX, 2);
    forza(f, f.a, f.b / 2 - 30, 30, 0, "M12", RossoX, 2);
    forza(f, f.a / 2 - 40, f.b, 0, 35, "M21", RossoX, 2);
    auto taglio = [&](double u, double w, const std::string& p) {
        const auto a = f.P(u, w, 0);
        // Drawn from 38 units below the mid-plane up to it. Screen y grows downwards, so the
        // larger Y is the tail and the arrow points along axis 3.
        FrecciaX(d, a.X, a.Y + 38, a.X, a.Y, NeroX);
        EtichettaPedice(d, a.X + 4, a.Y + 26, "V", p, NeroX);
    };
    taglio(f.a, f.b / 2 + 25, "13");
    taglio(f.a / 2 + 25, 0, "23");
    // Legend of the layers and of the mid-plane.
    d.Riempi({{40, 270}, {60, 270}, {60, 282}, {40, 282}}, LegnoX);
    d.Testo(68, 271, "strato con fibratura parallela all'asse 1", 8, 0, NeroX);
    d.Riempi({{40, 290}, {60, 290}, {60, 302}, {40, 302}}, LegnoY);
    d.Testo(68, 291, "strato con fibratura parallela all'asse 2", 8, 0, NeroX);
    d.Penna(RossoX, 1);
    // Four dashes, at 400, 410, 420 and 430, in the same red and pattern as the mid-plane on the
    // plates, so the key matches what it explains.
    for (double x = 400; x < 432; x += 10)
        d.Linea(x, 276, x + 5, 276);
    d.Testo(440, 271, "piano medio della piastra", 8, 0, NeroX);
    return d.Termina();
}

vantor::TBitmap Image39() { return DiagrammaCoefficienteSistema(); }
// From here the pictures are formulas written as text, with _ and ^ for subscripts and
// superscripts and \frac for fractions. The backslash is doubled because this is a C++ literal.
// Each function builds the picture on every call.
vantor::TBitmap Image40() { return DisegnaFormula("σ_{t,0,d} = \\frac{F_∥}{Σ_{i=1..m} t_i}"); }
vantor::TBitmap Image41() { return DisegnaFormula("σ_{m,0,d} = \\frac{M_⊥}{I_{eq}} · z_i"); }
vantor::TBitmap Image42()
{
    // Each layer adds its own inertia and that of its position, per unit width. With a thickness
    // of 30 and z = 45 the terms are 30³/12 = 2250 and 30 · (45 - 15)² = 27000, so the position
    // counts far more than the layer's own bending.
    return DisegnaFormula("I_{eq} = Σ_{i=1..m} [\\frac{t_i^3}{12} + t_i · (z_i − \\frac{t_i}{2})^2]");
}
vantor::TBitmap Image43() { return DisegnaFormula("\\frac{σ_{t,0,d}}{f_{t,0,d}} + \\frac{σ_{m,0,d}}{f_{m,d,xlam}} ≤ 1"); }
vantor::TBitmap Image44() { return DisegnaFormula("f_{m,d,xlam} = k_{sys} · f_{m,d}"); }
vantor::TBitmap Image45() { return DisegnaFormula("\\frac{σ_{c,0,d}}{f_{c,0,d}} + \\frac{σ_{m,0,d}}{f_{m,d,xlam}} ≤ 1"); }
vantor::TBitmap Image46()
{
    return DisegnaFormula("(\\frac{τ_d}{f_{v,d,xlam}})^2 + (\\frac{τ_{drill,d}}{f_{v,d,xlam}})^2 ≤ 1");
}
vantor::TBitmap Image47() { return DisegnaFormula("f_{v,d,xlam} = k_{sys} · f_{v,d}"); }
vantor::TBitmap Image48() { return DisegnaFormula("\\frac{τ_d}{f_{v,d,xlam}} ≤ 1"); }
// The transverse shear section shows the same strength formula as shear with torsion. Reusing the
// picture keeps the two equal after a change, while the separate name lets the chapter refer to
// its figures in order.
vantor::TBitmap Image49() { return Image47(); }
vantor::TBitmap Image50() { return DisegnaFormula("\\frac{τ_{R,d}}{f_{R,d,xlam}} ≤ 1"); }
vantor::TBitmap Image51() { return DisegnaFormula("f_{R,d,xlam} = k_{sys} · f_{R,d}"); }
// The symbol on its own, a small inline picture for a legend line.
vantor::TBitmap Image52() { return DisegnaFormula("M_⊥", 9); }

// Prints a picture on a line of its own. Just the bitmap and the alignment vary, and the remaining
// arguments are fixed here so that figures across the chapters are treated alike. For a symbol
// inside a line the call without the line end is used instead.
void StampaFiguraImmagine(const vantor::TBitmap& immagine, int allineamento)
{
    vantor::Rtf_StampaImmagineCR(immagine, allineamento, 1, 0, false, 0, 0, vantor::clNone, 0, false, false, false,
                                 false, 100);
}


// Prints the chapter on cross-laminated panels, pairing each check with its formula picture and a
// legend. It takes no norm and sets no theory font. Its legends start with a dash and have no
// automatic colon, so the local leg differs from those of the other chapters.
void StampaTeoriaElementiXlam()
{
    const std::string s = F("s"), t = F("t"), S = F("S");
    auto sotto = [](const std::string& x) {
        RigaVuota();
        Sottolineato(x);
        RigaVuota();
    };
    auto leg = [](const std::string& sim, const std::string& sig) { R("- " + sim + "\t" + sig); };
    const std::string ksys = "k" + Sub("sys");
    StampaIntestazione(3, " Elementi in Xlam.");
    R("Le verifiche di resistenza dell’elemento laminato sono condotte in ogni nodo del modello ad elementi finiti a "
      "partire dalle sollecitazioni generalizzate del problema membranale (F11, F22, F12, F21) e del problema "
      "flessionale (M11, M22, M12, M21, V13, V23).");
    StampaFiguraImmagine(Image38(), 2);
    R("I riferimenti sono le N.T.C., la UNI EN 1995-1-1-2005 (Eurocodice 5, parte 1-1) e la DIN 1052 (D) – 2008.");
    R("La verifiche effettuate sull’i-esimo nodo:");
    R("Verifica delle tensioni normali (Presso-Flessione o Tenso-Flessione) in direzione 1 e 2;");
    R("Verifica a Taglio-Torsione nel piano 1-2;");
    R("Verifica a Taglio Trasversale nei piani 1-3 e 2-3;");
    R("Verifica di Rolling nei piani 1-2, 1-3, 2-3;");
    const std::string intro = "La verifica prevede il rispetto della seguente relazione:";
    const std::string fmx = "f" + Sub("m,d,xlam"), fvx = "f" + Sub("v,d,xlam");
    sotto("Verifica di Tenso-Flessione");
    R(intro);
    StampaFiguraImmagine(Image43(), 2);
    leg(s + Sub("t,0,d"), "tensione di calcolo di trazione parallela alla fibratura;");
    leg(s + Sub("m,0,d"), "tensione di calcolo di flessione parallela alla fibratura;");
    leg("f" + Sub("t,0,d"), "resistenza di calcolo a trazione parallela alla fibratura delle lamelle;");
    leg(fmx, "resistenza di calcolo a flessione del pannello.");
    R("La formula si basa sulla DIN 1052, § 10.7.1, formule 127 e 132:");
    StampaFiguraImmagine(Image44(), 2);
    leg(ksys, "coefficiente di sistema;");
    leg("f" + Sub("m,d"), "resistenza di calcolo a flessione delle lamelle.");
    StampaFiguraImmagine(Image39(), 2);
    v::StampaAlign = 2;
    v::StampaGenCr3("Valori del coefficiente di sistema secondo il DIN 1052, § 10.7.1. Per i pannelli XLAM si considerano i "
                    "valori del grafico 1.");
    v::StampaAlign = 3;
    // Linear between the two ends: 1 + 0.1 · (n - 1)/7 up to 8 lamellae. Four lamellae give 1 +
    // 0.3/7 = 1.043, and from 8 upwards the value stays at 1.1.
    R(ksys + " cresce linearmente con il numero n di lamelle da 1 (n = 1) a 1,1 (n " + F("³") + " 8) secondo il grafico 1.");
    R("Le tensioni normali di trazione risultano:");
    StampaFiguraImmagine(Image40(), 2);
    leg("F" + Sub("II"), "sforzo normale diretto secondo la fibratura dello strato da verificare;");
    R("- M\t: numero di strati con fibratura parallela allo strato da verificare;");
    leg("t" + Sub("i"), "spessore dello strato i.");
    R("Le tensioni normali dovute alla flessione nell’i-esimo strato risultano:");
    StampaFiguraImmagine(Image41(), 2);
    StampaFiguraImmagine(Image42(), 2);
    v::StampaAlign = 3;
    // This legend line is put together by hand because its symbol is a picture, which leg cannot
    // take. The dash, the picture and the text are printed in turn, and only the last call ends
    // the line.
    v::StampaGen3("- ");
    v::Rtf_StampaImmagine(Image52(), 0, 1, 0, false, 0, 0, v::clNone, 0, false, false, false, false, 100);
    v::StampaGenCr3("\t: momento flettente diretto secondo la direzione ortogonale alla fibratura dello strato da  "
                    "verificare;");
    R("- M\t: numero di strati con fibratura parallela allo strato da verificare;");
    leg("t" + Sub("i"), "spessore dello strato i;");
    leg("z" + Sub("i"), "posizione dello strato i.");
    sotto("Verifica di Presso-Flessione");
    R(intro);
    StampaFiguraImmagine(Image45(), 2);
    leg(s + Sub("c,0,d"), "tensione di calcolo di compressione parallela alla fibratura;");
    leg(s + Sub("m,0,d"), "tensione di calcolo di flessione parallela alla fibratura;");
    leg("f" + Sub("c,0,d"), "resistenza di calcolo a compressione parallela alla fibratura delle lamelle;");
    leg(fmx, "resistenza di calcolo a flessione del pannello.");
    R("La formula si basa sulla DIN 1052, § 10.7.1, formule 128 e 132; resistenze e tensioni sono calcolate con formule "
      "analoghe a quelle del caso di trazione.");
    sotto("Verifica di Taglio-Torsione");
    R("La relazione seguente è verificata per ogni interfaccia tra due strati del pannello:");
    StampaFiguraImmagine(Image46(), 2);
    leg(t + Sub("d"), "tensione tangenziale di calcolo;");
    leg(t + Sub("drill,d"), "tensione torsionale di calcolo;");
    leg(fvx, "resistenza di calcolo a taglio.");
    R("La formula si basa sulla DIN 1052, § 10.7.1, formule 129 e 133:");
    StampaFiguraImmagine(Image47(), 2);
    leg(ksys, "coefficiente di sistema;");
    leg("f" + Sub("v,d"), "resistenza di calcolo a taglio delle lamelle.");
    R("Il coefficiente di sistema è quello della tenso-flessione; le tensioni tangenziali di calcolo seguono il manuale "
      "BSPhandbuch (Holz-Massivbauweise in Brettsperrholz).");
    sotto("Verifica di Taglio Trasversale");
    R("La verifica prevede il rispetto della seguente:");
    StampaFiguraImmagine(Image48(), 2);
    leg(t + Sub("d"), "tensione tangenziale di calcolo;");
    leg(fvx, "resistenza di calcolo a taglio.");
    StampaFiguraImmagine(Image49(), 2);
    leg(ksys, "coefficiente di sistema;");
    leg("f" + Sub("v,d"), "resistenza di calcolo a taglio delle lamelle.");
    R("Il coefficiente di sistema è quello della tenso-flessione; formula di verifica e tensioni seguono lo stesso "
      "manuale.");
    sotto("Verifica di Rolling");
    R(intro);
    StampaFiguraImmagine(Image50(), 2);
    leg(t + Sub("R,d"), "tensione di calcolo di rotolamento;");
    leg("f" + Sub("R,d,xlam"), "resistenza di calcolo a rotolamento.");
    StampaFiguraImmagine(Image51(), 2);
    leg(ksys, "coefficiente di sistema;");
    // Strengths follow in two steps: the lamella value is twice the tension strength across the
    // grain, then the panel value multiplies it by the system coefficient. With 0.25 for tension
    // this gives 0.5, and with the 1.25 stated below 0.625.
    leg("f" + Sub("R,d") + " = 2 · f" + Sub("t,90,d"),
        "resistenza di calcolo a rotolamento delle lamelle (EC5-1-1:2009, § 6.1.7);");
    leg("f" + Sub("t,90,d"), "resistenza di calcolo a trazione perpendicolare alla fibratura.");
    // Rolling shear uses this fixed coefficient in place of the one from graph 1, so the sentence
    // is needed even though the symbol is the same as in the other checks.
    R("Il valore del coefficiente di sistema si considera pari a 1.25.");
    R("Formula di verifica e tensioni di rotolamento seguono lo stesso manuale.");
    sotto("VERIFICHE DI DEFORMABILITA’");
    R("Le verifiche sono eseguite secondo l’EC5-1-1:2009, § 7.2.");
    sotto("VERIFICHE DI STABILITA’");
    R("Le verifiche sono eseguite secondo l’EC5-1-1:2009, § 6.3.2.");
}

// Heading plus text, as for concrete and steel. The norm is passed on because the masonry text is
// longer with DM2008.
void StampaTeoriaElementiMuratura(const nubrel::TInputMovra& m)
{
    StampaIntestazione(3, " Elementi in Muratura.");
    TestoTeoriaElementiMuratura(Norma(m));
}

// Prints the list of masonry checks and then their formulas. In-plane bending is described for
// every norm; lateral loads and sliding shear are described for DM2008 alone, and the list at the
// top uses the same condition so that it names them in that case only.
void TestoTeoriaElementiMuratura(vantor::TNormativa c, const std::string& font)
{
    const TFontTeoria carattere(font);
    const std::string s = F("s"), b = F("b"), Ft = F("F");
    auto leg = [](const std::string& sim, const std::string& sig) { R("\t" + sim + "\t: " + sig); };
    R("Le verifiche relative agli elementi strutturali in muratura possono essere riassunte nei seguenti tipi:");
    R("\t•\tPressoflessione nel piano;");
    if (c == vantor::TNormativa::DM2008) {
        R("\t•\tPressoflessione carichi laterali.");
        R("\t•\tTaglio per scorrimento;");
    }
    R("\t•\tTaglio diagonale.");
    RigaVuota(2);
    Grassetto("Pressoflessione nel piano.");
    R("La verifica viene effettuata controllando che:");
    Formula("M " + leq + " Mu");
    R("dove:");
    // With l = 2000 mm, t = 300 mm, a mean stress of 0.5 and fd = 2 the moment is 2000² · 300 ·
    // 0.25 · (1 - 0.5/1.7) = 212 kNm. It falls to 0 when the mean stress reaches 0.85 fd.
    leg("Mu = l" + Sup("2") + " · t · " + s + Sub("0") + " / 2 · (1 - " + s + Sub("0") + " / (0.85 · fd))",
        "momento corrispondente al collasso per pressoflessione;");
    leg("l", "larghezza complessiva della parete;");
    leg("t", "spessore della zona compressa;");
    leg(s + Sub("0") + " = P / (l · t)", "tensione normale media riferita all’intera sezione, positiva se di compressione;");
    leg("fd", "resistenza a compressione di calcolo della muratura.");
    RigaVuota();
    // The formula would give a negative moment for a tensile mean stress, so the text states the
    // value taken in that case.
    R("Nel caso in cui P sia di trazione si assume Mu = 0.");
    RigaVuota(2);
    // For the other norms the chapter ends here. The font object is destroyed on this return as
    // well, so the previous font comes back on both ways out. Text meant for every norm has to be
    // placed above this line.
    if (c != vantor::TNormativa::DM2008)
        return;
    Grassetto("Pressoflessione carichi laterali.");
    Formula("Nd " + leq + " Nrd");
    leg("Nd", "sforzo normale di calcolo;");
    leg("Nrd = " + Ft + Sub("t") + " · A · fd", "sforzo normale resistente di calcolo;");
    leg("fd", "resistenza a compressione di calcolo della muratura;");
    leg("A", "area della sezione della parete;");
    leg(Ft + Sub("t"), "coefficiente di riduzione della resistenza per eccentricità trasversale.");
    RigaVuota(2);
    Grassetto("Taglio per scorrimento");
    Formula("Vd " + leq + " Vrd");
    leg("Vd", "taglio di calcolo del pannello murario;");
    leg("Vrd = " + b + " · A · fvd", "taglio resistente del pannello;");
    leg(b, "coefficiente di parzializzazione della parete;");
    leg("A", "area della sezione della parete;");
    leg("fvd", "resistenza di calcolo a taglio della muratura.");
    RigaVuota(2);
}

// ---------------------------------------------------------------------------

void StampaPrescrizioneTamponamentiIrregolari(const nubrel::TInputMovra& m)
{
    RigaVuota();
    Grassetto("- Particolari prescrizioni per distribuzione irregolari di tamponamenti ed impianti");
    RigaVuota();
    R("Nel caso di distribuzione fortemente irregolare in altezza dei tamponamenti e degli impianti si devono considerare "
      "possibili forti concentrazioni di danno ai livelli nei quali si ha una significativa riduzione del loro numero.");
    RigaVuota();
    v::StampaAlign = 3;
    // The sentence is left open so that the following call can add the words introducing the table
    // to the same paragraph. These calls do not pass through T, so they print the text without a
    // theory font marker.
    v::StampaGen3("Tale prescrizione si intende soddisfatta incrementando le azioni di calcolo degli elementi verticali "
                  "(pilastri e pareti) dei livelli con minor numero di tamponamenti, come indicato al paragrafo 7.2.3 "
                  "delle N.T.C.");
    v::StampaGenCr3(" I fattori di sovraresistenza utilizzati nel presente calcolo sono: ");
    RigaVuota();
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // The heading cells can be filled before the table is opened, as they are read when the first
    // row is handed over. After that row the loop overwrites both.
    TestiCelle[0] = "Impalcato";
    TestiCelle[1] = "Fatt. Sovr.";
    LarghezzeColonne[0] = 1000;
    LarghezzeColonne[1] = 1500;
    AllineamentiColonne[0] = AllineamentiColonne[1] = 1;
    FlagColonne[0] = true;
    FlagColonne[1] = false;
    ApriTabellaBuffer(2);
    RigaTabellaBuffer(true);
    // The count of storeys comes from the model data and is limited to the capacity constant, so
    // the loop does not read past the storeys that can be stored. With 0 storeys the table has its
    // heading and no rows.
    const int n = std::min<int>(d.NumPiani, nubrel::MaxPiani);
    // Storeys are numbered from 1, in the table as well as in the array, so entry 0 is not
    // printed. The storey number in the first cell is the index itself.
    for (int k = 1; k <= n; ++k) {
        TestiCelle[0] = std::to_string(k);
        TestiCelle[1] = v::Format("%f", {static_cast<double>(d.Piani[k].SovraresistenzaTamp)});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// Tells whether the ductility prescription is to be printed. Three conditions must hold together:
// Eurocodici or DM2018 as the norm, a use class below 4, and design. DM2018 with class 3 in design
// gives true; class 4, DM2008 or an assessment gives false.
bool ControlloDuttilitaDovuto(const nubrel::TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa c = Norma(m);
    return (c == vantor::TNormativa::Eurocodici || c == vantor::TNormativa::DM2018) && d.Sito.ClasseUso < 4 && !Valutazione(m);
}

// Prints the prescription without testing whether it is due; that is the task of
// ControlloDuttilitaDovuto, to be asked first. The pairs of calls below form single paragraphs:
// the first leaves the line open and the second closes it.
void StampaControlloDuttilita()
{
    RigaVuota();
    Grassetto("- Operazioni per il controllo della duttilità (DUT) richiesta dagli elementi in c.a");
    RigaVuota();
    v::StampaAlign = 3;
    v::StampaGen3("Con un comportamento strutturale dissipativo la risposta sismica dipende in larga misura dalle zone "
                  "dissipative, che devono formarsi dove previsto e conservare, sotto azioni cicliche, ");
    v::StampaGenCr3("la capacità di trasmettere le sollecitazioni e di dissipare energia, garantendo la duttilità della "
                    "classe di duttilità scelta.");
    v::StampaGen3("I dettagli costruttivi delle zone dissipative e dei loro collegamenti al resto della struttura e tra gli "
                  "elementi sono essenziali ");
    v::StampaGenCr3("e devono essere specificati compiutamente negli elaborati di progetto.");
    v::StampaGen3("Con l’analisi lineare la verifica di duttilità si intende soddisfatta rispettando, per tutti gli elementi "
                  "primari e secondari, ");
    v::StampaGenCr3("le regole di dettaglio specifiche prescritte dalle norme per ciascuna tipologia strutturale.");
    RigaVuota(2);
}

// Also called from the concrete chapter when the preference for non-dissipative walls is on. It
// prints through R and Grassetto, so it takes the font of whichever chapter is being written.
void StampaPrescrizionePareteNonDissipative()
{
    RigaVuota();
    Grassetto("- Particolari prescrizioni per pareti non dissipative");
    RigaVuota();
    R("Le pareti non dissipative sono state progettate utilizzando le sollecitazioni relative allo spettro elastico (q = 1).");
    RigaVuota();
}


// ---------------------------------------------------------------------------
// Composite steel-concrete columns.

void StampaTeoriaColonneComposte()
{
    const std::string d = F("d"), l = F("l"), g = F("g"), c = F("c"), a = F("a"), e = F("e"), m = F("m"), h = F("h");
    // The bar over lambda is a raised underscore printed after the letter. The pieces are built
    // once here because the symbol appears in running text, where a formula picture would not fit.
    const std::string lb = l + Sup("_"), b = F("b"), S = F("S");
    StampaIntestazione(3, " Colonne composte di acciaio - calcestruzzo.");
    SottoTitolo("- Considerazioni generali.", 1);
    R("Le colonne composte considerate sono soggette a compressione centrata, a compressione e flessione e a taglio; "
      "sono costituite da profili in acciaio a sezione cava circolare (CHS) o rettangolare (RHS) riempiti di "
      "calcestruzzo, con eventuali barre di armatura, ed hanno sezione costante.");
    RigaVuota();
    R("Le colonne composte, così definite, devono, però, rispettare i seguenti requisiti:");
    const std::vector<std::string> requisiti = {
        "la sezione trasversale è doppiamente simmetrica;",
        "il fattore di contributo meccanico dell’acciaio " + d + " è compreso tra 0.2 e 0.9;",
        "la snellezza adimensionale " + lb + " è inferiore a 2.0;",
        "il rapporto tra altezza e larghezza della sezione è 0.2 " + leq + " h" + Sub("c") + "/b" + Sub("c") + " " + leq +
            " 5.0;",
        "la classe del calcestruzzo non è inferiore a C20/25;",
        "l’acciaio delle barre di armatura è del tipo B450C;",
        "l’acciaio da carpenteria è conforme ai § 7.5 e § 11.3.4 delle NTC."};
    // The numbers come from the position in the list, so requirements can be added or removed
    // without renumbering. The index starts from 0, hence the 1 added.
    for (std::size_t i = 0; i < requisiti.size(); ++i)
        R("\t" + std::to_string(i + 1) + ".\t" + requisiti[i]);
    RigaVuota();
    R("I profili devono inoltre rispettare i rapporti dimensionali della tabella seguente:");
    RigaVuota();
    // Widths and alignments are kept side by side so that the loop can fill the shared arrays
    // column by column. The first column is wide for the description, and the other two hold the
    // limits for the two ranges of the structure factor.
    const std::array<int32_t, 3> larghezze = {6000, 2000, 2000}, allineamenti = {0, 1, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        LarghezzeColonne[k] = larghezze[k];
        AllineamentiColonne[k] = allineamenti[k];
        FlagColonne[k] = false;
    }
    ApriTabellaBuffer(3);
    const std::string q0 = "q" + Sub("0");
    TestiCelle[0] = "Valore di riferimento del fattore di struttura " + q0;
    TestiCelle[1] = "1,5 ÷ 2 " + leq + " " + q0 + " " + leq + " 4";
    TestiCelle[2] = q0 + " > 4";
    // The heading row contains subscripts and Symbol letters, so besides the heading flag it needs
    // the third argument, unlike the headings of the earlier tables, which are plain text.
    RigaTabellaBuffer(true, false, true);
    TestiCelle[0] = "Sezione rettangolare cava riempita di calcestruzzo: h/t limite";
    TestiCelle[1] = "38 " + e;
    TestiCelle[2] = "24 " + e;
    RigaTabellaBuffer(false, false, true);
    TestiCelle[0] = "Sezione circolare cava riempita di calcestruzzo: d/t limite";
    TestiCelle[1] = "85 " + e + "²";
    TestiCelle[2] = "80 " + e + "²";
    RigaTabellaBuffer(false, false, true);
    ChiudiTabellaBuffer();
    RigaVuota();
    R("dove:");
    // Steel with fyk = 235 has a factor of 1 and the table limits as written. With 355 the factor
    // is 0.814: the rectangular limit 38 becomes 30.9, and the circular limit 85, which uses the
    // square 0.662, becomes 56.3.
    R(e + " = (235 / fyk)" + Sup("0,5") + " e d/t ed h/t sono i rapporti tra massima dimensione esterna e spessore.");
    RigaVuota();

    SottoTitolo("- Rigidezza flessionale, snellezza e contributo meccanico dell’acciaio.");
    // Share of the plastic resistance carried by the steel profile. A profile giving 900 kN in a
    // section of 1500 kN has 0.6, within the range from 0.2 to 0.9 required in the list above.
    Formula(d + " = (A" + Sub("a") + " · f" + Sub("y") + " / " + g + Sub("a") + ") · (1 / N" + Sub("pl,Rd") + ")");
    Legenda("A" + Sub("a"), "area del profilo in acciaio;");
    Legenda("N" + Sub("pl,Rd"), "resistenza plastica a sforzo normale della sezione composta.");
    R("La rigidezza flessionale istantanea con cui si calcola il carico critico euleriano vale:");
    Formula("(EJ)" + Sub("eff") + " = E" + Sub("a") + "·J" + Sub("a") + " + E" + Sub("s") + "·J" + Sub("s") + " + k" +
            Sub("e") + "·E" + Sub("cm") + "·J" + Sub("c"));
    Legenda("k" + Sub("e"), "fattore correttivo pari a 0.6;");
    Legenda("J" + Sub("a") + ", J" + Sub("s") + ", J" + Sub("c"),
            "momenti d’inerzia del profilo, delle barre e del calcestruzzo;");
    Legenda("E" + Sub("cm"), "modulo elastico istantaneo del calcestruzzo.");
    R("La snellezza adimensionale vale:");
    StampaFiguraImmagine(pilcomp1(), 2);
    Legenda("N" + Sub("cr"), "carico critico euleriano calcolato con la rigidezza flessionale efficace;");
    Legenda("N" + Sub("pl,Rk"), "resistenza caratteristica a compressione:");
    Formula("N" + Sub("pl,Rk") + " = A" + Sub("a") + "·f" + Sub("yk") + " + 0,85·A" + Sub("c") + "·f" + Sub("ck") +
            " + A" + Sub("s") + "·f" + Sub("sk"));
    // Second-order effects use a lower stiffness than the critical load above: the concrete factor
    // drops from 0.6 to 0.5 and the whole sum is multiplied by 0.9. The subscript II keeps the two
    // stiffnesses apart.
    R("Allo stato limite ultimo, per gli effetti del secondo ordine, si assume (EJ)" + Sub("eff,II") + " = k" + Sub("0") +
      "·(E" + Sub("a") + "·J" + Sub("a") + " + E" + Sub("s") + "·J" + Sub("s") + " + k" + Sub("e,II") + "·E" +
      Sub("cm") + "·J" + Sub("c") + ") con k" + Sub("0") + " = 0,9 e k" + Sub("e,II") + " = 0,5.");

    SottoTitolo("- Resistenza a compressione della sezione.");
    R("La resistenza plastica a sforzo normale, nell’ipotesi di completa aderenza tra i materiali, vale:");
    StampaFiguraImmagine(pilcomp2(), 2);
    Legenda("A" + Sub("a") + ", A" + Sub("c") + ", A" + Sub("s"), "aree del profilo, del calcestruzzo e delle barre.");
    R("Per le sezioni rettangolari o quadrate riempite si usa l’intera resistenza del calcestruzzo (" + a + Sub("cc") +
      " = 1 in luogo di 0.85); per le sezioni circolari riempite si tiene conto del confinamento offerto dal tubo:");
    StampaFiguraImmagine(pilcomp4(), 2);
    StampaFiguraImmagine(pilcomp3(), 2);
    Legenda("t", "spessore del tubo;");
    Legenda("d", "diametro esterno.");
    R("La formula è valida se:");
    StampaFiguraImmagine(pilcomp5(), 2);
    Formula("e = M" + Sub("Ed") + " / N" + Sub("Ed") + " < 0.1");
    R("I coefficienti " + F("h") + Sub("a") + " e " + F("h") + Sub("c") + " valgono:");
    StampaFiguraImmagine(pilcomp6(), 2);

    SottoTitolo("- Resistenza a taglio della sezione.");
    R("Il taglio di calcolo è ripartito tra la parte in acciaio e quella in calcestruzzo in modo che ciascuna resti "
      "entro la propria resistenza:");
    // The steel share follows the ratio of the plastic moments, and the concrete takes the rest,
    // so the two add up to the full shear. With 100 kN and a ratio of 0.7 they are 70 and 30 kN.
    // Tabs place these lines because R justifies instead of centring.
    R("\t\t\t\t\tV" + Sub("acc,Ed") + " = V" + Sub("Ed") + " · (M" + Sub("pl,a,Rd") + " / M" + Sub("pl,Rd") + ")");
    R("\t\t\t\t\tV" + Sub("cls,Ed") + " = V" + Sub("Ed") + " - V" + Sub("acc,Ed"));
    Legenda("M" + Sub("pl,Rd"), "momento resistente della sezione composta;");
    Legenda("M" + Sub("pl,a,Rd"), "momento resistente della sola sezione in acciaio.");
    R("La quota affidata all’acciaio non dovrebbe superare il 50% della resistenza a taglio della sezione in acciaio "
      "perché la sua influenza sulla curva d’interazione N-M sia trascurabile; altrimenti l’interazione taglio-flessione "
      "si considera riducendo la tensione di snervamento dell’anima.");

    SottoTitolo("- Stabilità delle membrature - Colonne compresse.");
    Formula("N" + Sub("b,Rd") + " = " + c + " · N" + Sub("pl,Rd"));
    StampaFiguraImmagine(pilcomp7(), 2);
    R("dove:");
    StampaFiguraImmagine(pilcomp8(), 2);
    Legenda(a, "fattore di imperfezione della Tab. 4.3.III delle NTC.");

    SottoTitolo("- Stabilità delle membrature - Colonne presso inflesse.");
    Formula("M" + Sub("Ed") + " " + leq + " " + a + Sub("M") + " · M" + Sub("pl,Rd") + "(N" + Sub("Ed") + ")");
    Legenda("M" + Sub("Ed"), "massimo momento flettente per lo sforzo normale di calcolo, comprese le imperfezioni "
                             "(Tab. 4.3.III NTC) e gli effetti del secondo ordine;");
    Legenda("M" + Sub("pl,Rd") + "(N" + Sub("Ed") + ")", "momento resistente disponibile;");
    Legenda(a + Sub("M"), "0.9 per gli acciai da S235 a S355, 0.8 per S420 e S460.");
    R("Gli effetti del secondo ordine si considerano amplificando i momenti del calcolo elastico con il fattore:");
    StampaFiguraImmagine(pilcomp9(), 2);
    // For a linear diagram with equal end moments the value is 0.66 + 0.44 = 1.10. A ratio of -0.5
    // gives exactly 0.44, and for more strongly opposed end moments the lower limit of 0.44
    // applies.
    Legenda(b, "1 per diagrammi del momento parabolici o triangolari nulli agli estremi; per un diagramma lineare " + b +
                   " = 0,66 + 0,44 · M" + Sub("min") + "/M" + Sub("max") + " " + geq + " 0,44.");
    R("Il momento resistente si ricava dal dominio d’interazione M-N costruito con il metodo semplificato del punto "
      "C4.3.5.4 della Circolare 617/2009: blocco di tensioni nel calcestruzzo, calcestruzzo teso trascurato, barre e "
      "profilo completamente snervati; il dominio è approssimato dalla spezzata per i punti A, E, C, D e B, dove A e B "
      "sono la compressione centrata e la flessione semplice, C e D hanno sforzo normale pari a N" + Sub("pm,Rd") +
      " e 0,5 N" + Sub("pm,Rd") + " ed E ha l'asse neutro a metà tra quello di C e il lembo compresso:");
    StampaFiguraImmagine(pilcomp10(), 2);
    Formula("N" + Sub("pm,Rd") + " = 0,85 · f" + Sub("ck") + " / " + g + Sub("c") + " · A" + Sub("c"));
    // The factor is read from the interaction domain at the design axial force, so the resisting
    // moment shrinks or grows with that force. The same moment then appears on the right side of
    // the check printed at the start of this section.
    Formula("M" + Sub("pl,Rd") + "(N" + Sub("Ed") + ") = " + m + Sub("d") + " · M" + Sub("pl,Rd"));
    R("Per la flessione deviata i coefficienti si calcolano indipendentemente nei due piani e si verifica inoltre:");
    StampaFiguraImmagine(pilcomp11(), 2);

    SottoTitolo("- Resistenza allo scorrimento fra i componenti.");
    R("La resistenza allo scorrimento è affidata all’aderenza, all’attrito e ai connettori, per impedire scorrimenti "
      "che invaliderebbero i modelli di calcolo; la tensione tangenziale di calcolo dovuta ad aderenza e attrito non "
      "supera:");
    R("•\t0.55 MPa, per sezioni circolari riempite di calcestruzzo;");
    R("•\t0.40 MPa, per sezioni rettangolari riempite di calcestruzzo;");

    SottoTitolo("- Resistenza plastica delle zone dissipative.");
    // The lower limit is used to check the dissipative elements and the upper one to protect the
    // parts around them. With a resistance of 100 and an overstrength factor of 1.25 the upper
    // limit is 1.1 · 1.25 · 100 = 137.5.
    R("E" + Sub("pl,Rd") + " ed E" + Sub("U,Rd") + " sono il limite inferiore e superiore della resistenza delle zone "
      "dissipative; per gli elementi dissipativi si verifica E" + Sub("Sd") + " < E" + Sub("pl,Rd") + ". Il limite "
      "superiore, usato nella gerarchia delle resistenze, comprende la sovraresistenza: E" + Sub("U,Rd") + " = 1,1 " + g +
      Sub("Rd") + " E" + Sub("pl,Rd") + ", con " + g + Sub("Rd") + " fattore di sovraresistenza del § 7.5.1 delle NTC.");

    SottoTitolo("- Analisi strutturale.");
    R("La rigidezza elastica delle sezioni con calcestruzzo compresso si valuta con il coefficiente di omogeneizzazione "
      "n = 7; la rigidezza flessionale delle colonne composte vale:");
    // With the concrete modulus taken as the steel modulus divided by n = 7 and r = 0.5, the
    // concrete inertia counts for 0.5/7 = 1/14 of an equal steel inertia, before the common factor
    // of 0.9.
    Formula("(EI)" + Sub("C") + " = 0,9(E·I" + Sub("a") + " + r·E" + Sub("cm") + "·I" + Sub("c") + " + E·I" + Sub("s") +
            ")");
    Legenda("E, E" + Sub("cm"), "moduli elastici dell’acciaio e del calcestruzzo;");
    Legenda("I" + Sub("a") + ", I" + Sub("c") + ", I" + Sub("s"), "momenti d’inerzia di acciaio, calcestruzzo e barre;");
    Legenda("r", "coefficiente riduttivo pari a 0.5.");
    RigaVuota();
}

} // namespace report
