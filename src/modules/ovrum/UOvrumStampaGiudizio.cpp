// The reasoned judgement of the results' acceptability: the hand estimate
// of one beam fixed at both ends and of one column fixed at the base,
// the solver's values for the same members and their differences, the
// simplified fundamental period, and the designer's declaration. Every
// figure comes from the validation records the check run stored; the
// chapter only converts units.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace v = vantor;

namespace ovrum {

namespace {

const std::string Q = "\"";

// The font prefix of the chapter and the symbols built on it. The gamma and psi strings end with
// that same prefix, so the text written after the letter goes on in the chapter's font. The
// functions below keep references to pre, so the object must outlive their calls.
struct TSimboli {
    std::string pre, gamma, psi, sigma, radice;
    // Opens and closes the subscript in one place; a piece left open would lower all the text that
    // follows.
    std::string Sub(const std::string& t) const { return v::Rtf_P1 + t + v::Rtf_P0; }
    explicit TSimboli(const std::string& p)
        : pre(p), gamma(v::Rtf_Fs + "g" + p), psi(v::Rtf_Fs + "y" + p), sigma(v::Rtf_Fs + "S" + v::Rtf_Fa),
          radice(v::Rtf_Fs + "Ö" + v::Rtf_Ft)
    {
    }
};

// Bold is writer state shared by the whole document. It is switched off at the end, not put back
// to its earlier value, so text after a heading is plain even if the caller had bold on.
void Grassetto(const std::string& pre, const std::string& testo)
{
    v::StampaBold = true;
    v::StampaGenCr(pre + testo);
    v::StampaBold = false;
}

// The hand values per load are stored already multiplied by their
// coefficient; the line shows coefficient times the unfactored value so
// that it adds up to the total it prints.
double Parte(float fattorizzata, float gamma) { return gamma != 0 ? fattorizzata / gamma : fattorizzata; }

// "γG1 · X(G1) + γG2 · X(G2) + γQ · X(Q) = g1 ∙ x1 + g2 ∙ x2 + gq ∙ xq = tot unità"
void RigaCombinazione(const TSimboli& s, const std::string& inizio, const std::string& x, float gG1, float gG2,
                      float gQ, double x1, double x2, double xq, double tot, const std::string& unita)
{
    // The formula is written without a line end and the figures complete the same line. The total
    // is printed as the caller gives it and is not summed here, so the parts passed in must
    // already agree with it.
    v::StampaGen(s.pre + inizio + " = " + s.gamma + s.Sub("G1") + " · " + x + s.Sub("(G1)") + " + " + s.gamma +
                 s.Sub("G2") + " · " + x + s.Sub("(G2)") + " + " + s.gamma + s.Sub("Q") + " · " + x + s.Sub("(Q)") +
                 " = ");
    v::StampaGenCr(s.pre + FormatoF(gG1) + " ∙ " + FormatoF(x1) + " + " + FormatoF(gG2) + " ∙ " + FormatoF(x2) +
                   " + " + FormatoF(gQ) + " ∙ " + FormatoF(xq) + " = " + FormatoF(tot) + unita);
}

// How far the program's moment and second action lie from the hand ones
// (ratios, printed as percentages).
void DifferenzePercentuali(const std::string& pre, double momento, const std::string& nome, double seconda)
{
    // A stored ratio of 0.08 is printed as 8 %. The second label is given by the caller: shear for
    // the beam, axial force for the column.
    Grassetto(pre, "Differenze percentuali");
    v::StampaGenCr(pre + "\tMomento : " + FormatoF(momento * 100.0) + " %");
    v::StampaGenCr(pre + "\t" + nome + " : " + FormatoF(seconda * 100.0) + " %");
}

void Coefficienti(const TSimboli& s, float gG1, float gG2, float gQ)
{
    Grassetto(s.pre, "Coefficienti di combinazione");
    v::StampaGenCr(s.pre + "Coefficiente " + s.gamma + s.Sub("G1") + " : \t" + FormatoF(gG1));
    v::StampaGenCr(s.pre + "Coefficiente " + s.gamma + s.Sub("G2") + " : \t" + FormatoF(gG2));
    v::StampaGenCr(s.pre + "Coefficiente " + s.gamma + s.Sub("Q") + " : \t" + FormatoF(gQ));
    RigaVuotaGenerale(s.pre);
}

// Storey `i` of the column's records (from 1); past the names the records
// do not describe the model they were made for.
const std::string& NomePiano(const TOvrum& r, std::size_t i)
{
    // With three names, storeys 1 and 2 are accepted and 3 raises the error. Nothing in this
    // chapter catches it, so it ends the printing with the earlier lines already written. Index 0
    // would pass the test, which is why the loops start from 1.
    if (i >= r.NomePianoTraviConv.size())
        throw v::ERangeError("NomePianoTraviConv: " + std::to_string(i));
    return r.NomePianoTraviConv[i];
}

// Element 0 is skipped because the records count storeys from 1: a vector of four values prints
// storeys 1 to 3, and one of zero or one elements prints nothing. Each value needs a storey name
// at the same index.
void ValoriPerPiano(const TOvrum& r, const std::string& pre, const std::vector<float>& valori,
                    const std::string& prima, const std::string& unita)
{
    for (std::size_t i = 1; i < valori.size(); ++i)
        v::StampaGenCr(pre + "\t" + prima + Q + NomePiano(r, i) + Q + " : " + FormatoF(valori[i]) + unita);
}

// The second half of a sentence that the beam and column paragraphs both begin with "le
// sollecitazioni così" or a close variant. A change to its first words must still agree with both
// openings.
const char* const Confronto = "ottenute sono messe a confronto con quelle calcolate dal programma per lo stesso "
                              "elemento, separando i contributi dei carichi permanenti strutturali, dei carichi "
                              "permanenti non strutturali e dei carichi d'esercizio, così da riferire ogni "
                              "differenza alla stessa natura dei carichi.";

// The beam section in the order of a hand calculation: loads, coefficients, end moment and shear,
// then the solver's values for the same beam and the differences. Both sets go through
// RigaCombinazione with the same coefficients, so the lines can be compared term by term.
void Trave(const TOvrum& r, const TSimboli& s)
{
    const auto& t = r.SL.datiValid_Trave;
    const std::string& pre = s.pre;
    const std::string piano = Q + r.ValTravePiano + Q;
    Grassetto(pre, "CALCOLO SOLLECITAZIONI DI UNA TRAVE INCASTRATA AGLI ESTREMI");
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Nella fase di predimensionamento si è presa in considerazione la trave a doppio incastro del piano " +
                 piano + " individuata " + "dai Fili Fissi " + std::to_string(t.Fi) + " e " + std::to_string(t.Ff) +
                 ", come riportato nella carpenteria del solaio del piano " + piano + ",per la quale è stata ");
    v::StampaGenCr(pre + "condotta l’analisi dei carico con il tradizionale metodo dell’area di influenza. Ai carichi "
                         "così ottenuti sono stati applicati i coefficienti di combinazione allo stato limite ultimo "
                         "e si è giunti, con le formule della trave doppiamente incastrata, ai valori di progetto "
                         "delle sollecitazioni di taglio e momento flettente.");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Analisi dei carichi trave (piano " + piano + " Fili fissi " + std::to_string(t.Fi) + "-" +
                       std::to_string(t.Ff) + ")");
    v::StampaGenCr(pre + "- Peso trave : \t" + FormatoF(t.PesoTrave) + "daN/m");
    // A panel that is not present writes nothing, so these six calls print just the panels the
    // beam really has. The flag is true for the two balconies, which adds the parapet line.
    StampaCarichiPannelloValidazione(r, "Pannello scala destro", false, t.ScalaDx);
    StampaCarichiPannelloValidazione(r, "Pannello scala sinistro", false, t.ScalaSx);
    StampaCarichiPannelloValidazione(r, "Pannello balcone destro", true, t.BalconeDx);
    StampaCarichiPannelloValidazione(r, "Pannello balcone sinistro", true, t.BalconeSx);
    StampaCarichiPannelloValidazione(r, "Pannello solaio destro", false, t.SolaioDx);
    StampaCarichiPannelloValidazione(r, "Pannello solaio sinistro", false, t.SolaioSx);
    RigaVuotaGenerale(pre);
    // An infill below the print's last shown hundredth is no infill.
    if (std::round(t.Tamponamento * 100.0f) != 0)
        v::StampaGenCr(pre + "- Peso tamponamento : \t" + FormatoF(t.Tamponamento) + "daN/m");
    Grassetto(pre, "Carichi ripartiti");
    v::StampaGenCr(pre + "Carichi permanenti strutturali G1 : \t\t" + FormatoF(t.G1) + "daN/m");
    v::StampaGenCr(pre + "Carichi permanenti non strutturali G2 : \t" + FormatoF(t.G2) + "daN/m");
    v::StampaGenCr(pre + "Carichi d'esercizio Q : \t\t\t" + FormatoF(t.Q) + "daN/m");
    RigaVuotaGenerale(pre);
    Coefficienti(s, t.GamG1, t.GamG2, t.GamQ);
    Grassetto(pre, "Calcolo sollecitazioni");
    // The length is stored in centimetres and printed in metres: 450 becomes 4.5.
    v::StampaGenCr(pre + "Lunghezza trave : \t" + FormatoF(t.ltrave / 100.0) + " m");
    v::StampaGenCr(pre + "- Momento incastro : \t ql²/12");
    // Parte takes the coefficient back out of each stored moment: 1300 with a coefficient of 1.3
    // is shown as 1.3 ∙ 1000. When the coefficient is zero the stored value is shown unchanged,
    // which avoids a division by zero.
    RigaCombinazione(s, "\tM" + s.Sub("A"), "M" + s.Sub("A"), t.GamG1, t.GamG2, t.GamQ, Parte(t.MG1, t.GamG1),
                     Parte(t.MG2, t.GamG2), Parte(t.MQ, t.GamQ), t.MInc, " daNm");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "- Taglio incastro : \t ql/2");
    RigaCombinazione(s, "\tT" + s.Sub("A"), "T" + s.Sub("A"), t.GamG1, t.GamG2, t.GamQ, Parte(t.TG1, t.GamG1),
                     Parte(t.TG2, t.GamG2), Parte(t.TQ, t.GamQ), t.TInc, " daN");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Sollecitazioni ricavate dal software");
    v::StampaGenCr(pre + "- Momento incastro");
    // The solver's moments go in without Parte, since the line treats them as values per load
    // before the coefficients. Dividing them as well would make the terms too small for the
    // printed total.
    RigaCombinazione(s, "\tM" + s.Sub("A"), "M" + s.Sub("A"), t.GamG1, t.GamG2, t.GamQ, t.MMovraG1, t.MMovraG2,
                     t.MMovraQ, t.MMovraTOT, " daNm");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "- Taglio incastro");
    RigaCombinazione(s, "\tT" + s.Sub("A"), "T" + s.Sub("A"), t.GamG1, t.GamG2, t.GamQ, t.TMovraG1, t.TMovraG2,
                     t.TMovraQ, t.TMovraTOT, " daN");
    RigaVuotaGenerale(pre);
    DifferenzePercentuali(pre, t.DiffMom, "Taglio  ", t.DiffTag);
    RigaVuotaGenerale(pre);
}

// The column section follows the load down the building: beams and weights storey by storey, then
// period, spectrum and horizontal forces, then the actions at the foot by hand and by the solver.
// The storey vectors of the record leave element 0 unused, and a storey without a name stops the
// chapter with a range error.
void Pilastro(const TOvrum& r, const TSimboli& s)
{
    const auto& p = r.SL.datiValid_Pilastro;
    const std::string& pre = s.pre;
    const std::string piano = Q + r.ValPilPiano + Q;
    const std::string filo = std::to_string(p.Filo);
    Grassetto(pre, "CALCOLO SOLLECITAZIONI DI UN PILASTRO INCASTRATO ALLA BASE E CON DOPPIO PENDOLO IN TESTA");
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Nella fase di predimensionamento si è preso in considerazione un pilastro del piano " + piano +
                 " incastrato alla base e con un doppio pendolo in testa, " + "posto al filo fisso " + filo +
                 ", come riportato nella carpenteria del solaio del piano " + piano + ",per la quale è stata ");
    v::StampaGenCr(pre + "condotta l’analisi dei carichi con il tradizionale metodo dell’area di influenza. La forza "
                         "sismica in testa è stata ricavata dal periodo di vibrazione fondamentale stimato secondo il "
                         "punto 7.3.3.2 delle norme tecniche e dalla massa sismica dell'area di influenza del "
                         "pilastro; si è così giunti ai valori di progetto delle sollecitazioni di sforzo normale e "
                         "momento flettente.");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Analisi dei carichi (Filo fisso " + filo + ")");
    v::StampaGenCr(pre + "- Travi convergenti ai vari piani");
    // Each storey's list of beams is matched by position with the lists of their start and end
    // nodes in the project, so the three must describe the same model.
    for (std::size_t i = 1; i < p.MatIndAste.size(); ++i) {
        // Both node tables are tested before either is indexed, and the message names the first
        // one for both.
        if (i >= r.NodoInTraviConv.size() || i >= r.NodoFinTraviConv.size())
            throw v::ERangeError("NodoInTraviConv: " + std::to_string(i));
        std::string riga = pre + "\tPiano " + Q + NomePiano(r, i) + Q + " : ";
        const auto& aste = p.MatIndAste[i];
        // Beams within a storey count from 0, while storeys count from 1. A beam 12 between nodes
        // 3 and 4 is added as " - 12 (Fili3-4)"; a storey with no beams still gets a line with its
        // name alone.
        for (std::size_t k = 0; k < aste.size(); ++k) {
            if (k >= r.NodoInTraviConv[i].size() || k >= r.NodoFinTraviConv[i].size())
                throw v::ERangeError("NodoInTraviConv: " + std::to_string(i) + ", " + std::to_string(k));
            riga += " - " + std::to_string(aste[k]) + " (Fili" + std::to_string(r.NodoInTraviConv[i][k]) + "-" +
                    std::to_string(r.NodoFinTraviConv[i][k]) + ")";
        }
        v::StampaGenCr(riga);
    }
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "- Pesi agenti ai vari piani");
    for (std::size_t i = 1; i < p.VetTipiCarico.size(); ++i) {
        // The cut at 61 characters falls before the closing quote, which is added on the next
        // line, so a shortened name is still closed. The fixed words and the opening quote take
        // 31, leaving 30 for the storey name.
        const std::string nome = ("Carichi area influenza piano: " + Q + NomePiano(r, i)).substr(0, 61);
        StampaCarichiTotaliValidazione(r, nome + Q, p.VetTipiCarico[i]);
    }
    v::StampaGenCr(pre + "- Pesi dei pilastri ai vari piani");
    ValoriPerPiano(r, pre, p.PesoPil, "Colonna Piano ", " daN");
    RigaVuotaGenerale(pre);
    // Pointers avoid copying the three vectors; they stay valid because p refers into the project,
    // which outlives this function.
    const std::pair<const char*, const std::vector<float>*> pesi[] = {
        {"- Pesi car. perm. G1 ai vari piani", &p.VetPesiG1},
        {"- Pesi car. perm. G2 ai vari piani", &p.VetPesiG2},
        {"- Pesi car. ese. Q ai vari piani", &p.VetPesiQ}};
    for (const auto& [titolo, valori] : pesi) {
        v::StampaGenCr(pre + titolo);
        ValoriPerPiano(r, pre, *valori, "Piano ", " daN");
        RigaVuotaGenerale(pre);
    }
    Grassetto(pre, "Altezza massima dell'edificio");
    // Heights are kept in centimetres: 1250 is printed as 12.5 m.
    v::StampaGenCr(pre + "\tHedif : " + FormatoF(p.Hedif / 100.0) + " m");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Coefficiente C1");
    // C1 and the period ask for three decimals because their third figure matters: 0.075 would
    // lose its last digit at two.
    v::StampaGenCr(pre + "\tC1 : " + FormatoF(p.C1, 3));
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Periodo di vibrazione fondamentale");
    v::StampaGenCr(pre + "\tT1 : " + FormatoF(p.T1, 3) + " s");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Spettro di calcolo SLD");
    v::StampaGenCr(pre + "\tqx : " + FormatoF(p.FattQx));
    v::StampaGenCr(pre + "\tqy : " + FormatoF(p.FattQy));
    // The ordinate is stored in cm/s² and divided by 100 for m/s²: 245 becomes 2.45.
    v::StampaGenCr(pre + "\tSd : " + FormatoF(p.Sd / 100.0) + " m/s²");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Coefficienti destinazione " + s.psi + s.Sub("2") + " uso ai vari piani");
    for (std::size_t i = 1; i < p.psi2.size(); ++i)
        v::StampaGenCr(pre + "\tPiano " + Q + NomePiano(r, i) + Q + " : " + FormatoF(p.psi2[i]));
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Forze orizzontali Fs ai vari piani");
    ValoriPerPiano(r, pre, p.VetForze, "Piano ", " daN");
    RigaVuotaGenerale(pre);
    Coefficienti(s, p.GamG1, p.GamG2, p.GamQ);
    Grassetto(pre, "Calcolo sollecitazioni");
    v::StampaGenCr(pre + "- Altezza colonna : \t" + FormatoF(p.HCol / 100.0) + " m");
    // An area in square centimetres needs 10000, not 100, to become square metres: 900 gives 0.09.
    v::StampaGenCr(pre + "- Area sezione colonna : \t" + FormatoF(p.AreaSez / 10000.0) + " m²");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "- Forza orizzontale applicata in testa al pilasto Ft: \t" + FormatoF(p.FTesta) + " daN");
    v::StampaGenCr(pre + "- Momento incastro al piede: \tMp = ql/2 = " + FormatoF(p.MPiede) + " daNm");
    // Three writes make one printed line: the label, the sum in symbols, and the stored result.
    // The numbers behind the sum are those listed storey by storey above.
    v::StampaGen(pre + "- Sforzo normale al piede: \t\tNp = ");
    v::StampaGen(pre + s.gamma + s.Sub("G1") + " · " + s.sigma + "G1" + " + " + s.gamma + s.Sub("G2") + " · " +
                 s.sigma + "G2" + " + " + s.gamma + s.Sub("Q") + " · " + s.sigma + "Q" + " = ");
    v::StampaGenCr(pre + FormatoF(p.NPiede) + " daN");
    RigaVuotaGenerale(pre);
    Grassetto(pre, "Sollecitazioni ricavate dal software");
    v::StampaGenCr(pre + "- Momenti incastro al piede");
    v::StampaGenCr(pre + "\tMx : " + FormatoF(p.MMovraX) + " daNm");
    v::StampaGenCr(pre + "\tMy : " + FormatoF(p.MMovraY) + " daNm");
    // The comparison moment is printed as the record holds it; it is not worked out here from Mx
    // and My.
    v::StampaGenCr(pre + "\tMomento di confronto : " + FormatoF(p.MMovraTOT) + " daNm");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "- Sforzo normale al piede");
    RigaCombinazione(s, "\tN" + s.Sub("p"), "N" + s.Sub("p"), p.GamG1, p.GamG2, p.GamQ, p.NMovraG1, p.NMovraG2,
                     p.NMovraQ, p.NMovraTOT, " daN");
    RigaVuotaGenerale(pre);
    DifferenzePercentuali(pre, p.DiffMom, "Sforzo normale", p.DiffNorm);
}

// The run's storey weights, one row per real storey: G1, G2, ψ2 Qk and W
// under the 2008 and 2018 decrees, G1, G2 and W under the other codes.
// Results that kept G2 inside the permanent weight print their sum in one
// column, with a note asking for the calculation again: a G2 of zero would
// read as a building without finishes.
void TabellaPesiPiani(const TContestoStampa& c, const TSimboli& s, const TDatiCalcoloGenerale& d)
{
    // The same two conditions, g2 and ntc, choose the widths, the headings and the cells of each
    // row. The three places must keep the same order and tests, or figures would stand under the
    // wrong heading.
    const TOvrum& r = *c.r;
    const bool ntc = r.normativa == v::TNormativa::DM2008 || r.normativa == v::TNormativa::DM2018;
    const bool g2 = !d.G2NonSeparato;
    // The writer reads these at each row until the document closes.
    static std::array<int32_t, 5> larghezze{}, allineamenti{};
    static std::array<bool, 5> grassetto{};
    // Storey and first weight are the fixed start and W the fixed end, so the table has three
    // columns, four with one of the optional ones, and five with both. Five is also the size of
    // the static arrays, so a further column needs them enlarged.
    std::vector<int32_t> l = {1000, 1000};
    if (g2)
        l.push_back(1000);
    if (ntc)
        l.push_back(1000);
    l.push_back(1500);
    const int n = static_cast<int>(l.size());
    // Being static, the array still holds the widths of the previous call; clearing it keeps a
    // narrower table from leaving old values behind.
    larghezze = {};
    std::copy(l.begin(), l.end(), larghezze.begin());
    allineamenti = {1, 1, 1, 1, 1};
    grassetto = {true, false, false, false, false};
    // The spans point into the static arrays and are cut to the columns in use. Local arrays would
    // be gone when this function returns.
    v::Rtf_ApriTabella(true, 1, n, std::span(larghezze).first(n), std::span(allineamenti).first(n),
                       std::span(grassetto).first(n), "Times New Roman");
    std::vector<std::string> intestazione = {"Imp. Reale"};
    if (g2) {
        intestazione.push_back("G1 [daN]");
        intestazione.push_back("G2 [daN]");
    } else {
        intestazione.push_back("G1+G2 [daN]");
    }
    if (ntc)
        intestazione.push_back(v::Rtf_Fs + "Y" + v::Rtf_Ft + s.Sub("2") + " · Q" + s.Sub("k") + " [daN]");
    intestazione.push_back(ntc ? "W (SLV-SLD)   [daN]" : "W (SLU-SLD)   [daN]");
    v::Rtf_RigaTabellaGen(intestazione, true);
    // Here storeys count from 0, unlike the validation records, and the index itself is the number
    // printed in the first column.
    for (std::size_t i = 0; i < d.Piani.size(); ++i) {
        const auto& p = d.Piani[i];
        std::vector<std::string> riga = {std::to_string(i)};
        if (g2) {
            riga.push_back(FormatoF(p.G1));
            riga.push_back(FormatoF(p.G2));
        } else {
            // The reader takes G2 out of the permanent weight, so this sum gives that weight back:
            // 750 and 250 print as 1000, and an unseparated 1000 with a G2 of zero prints as 1000
            // too.
            riga.push_back(FormatoF(p.G1 + p.G2));
        }
        if (ntc)
            riga.push_back(FormatoF(p.PsiQ));
        riga.push_back(FormatoF(p.W));
        v::Rtf_RigaTabella(riga, false);
    }
    v::Rtf_ChiudiTabella();
    // The text font is set again after the table, before the note that may follow it.
    ImpostaCarattereTestoGenerale(r);
    if (!g2) {
        RigaVuotaGenerale(s.pre);
        v::StampaGenCr(s.pre + corlin::NotaPesiG2NonSeparati);
    }
}

// The simplified period beside the solver's. Without the run's results
// the storey table is left out, and without its modes one line says so
// where the solver's periods would stand: a period of zero would read as a
// result.
void Periodo(const TContestoStampa& c, const TSimboli& s)
{
    // Works with whatever the run could supply. The displacement and the simplified period come
    // from the project's records and are printed in any case; the storey weights and the solver's
    // periods come from the optional results.
    const TOvrum& r = *c.r;
    const std::string& pre = s.pre;
    RigaVuotaGenerale(pre);
    Grassetto(pre, "CONFRONTO DEL PERIODO DI VIBRAZIONE FONDAMENTALE DELLA STRUTTURE CON FORMULE SEMPLIFICATE.");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "Un semplice controllo che può essere effettuato con facilità è il confronto del periodo di "
                         "vibrazione fondamentale calcolato dal software e quello calcolato con la seguente formula:");
    RigaVuotaGenerale(pre);
    // The formula is shown as text and the values below are read from the record, not computed
    // here. As a check, a displacement of 0.04 m gives 2 · 0.2 = 0.4 s.
    v::StampaGenCr(pre + "T1 = 2 " + s.radice + "d");
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "dove d è lo spostamento laterale elastico del punto più alto dell'edificio, espresso in metri, "
                         "dovuto alla combinazione di carichi G1 + G2 + " +
                   v::Rtf_Fs + "Sy" + v::Rtf_Ft + " Qkj applicata nella direzione orizzontale.");
    RigaVuotaGenerale(pre);
    // Null when the context holds no results. The pointer refers into the context, so it is good
    // for the length of this call.
    const TDatiCalcoloGenerale* d = c.calcolo ? &*c.calcolo : nullptr;
    if (d != nullptr && !d->Piani.empty())
        TabellaPesiPiani(c, s, *d);
    // Results can exist without modes, so having d is not enough to read its periods.
    const bool periodi = d != nullptr && d->ConModi;
    // One entry per direction, so X and Y share the same lines. The 0.0 given when there are no
    // modes is never printed, because the test that chose it also chooses the sentence below.
    const struct {
        const char* dir;
        float d, T1;
        double T;
    } dirs[] = {{"Direzione X", r.SL.dx, r.SL.T1x, periodi ? d->T1x : 0.0},
                {"Direzione Y", r.SL.dy, r.SL.T1y, periodi ? d->T1y : 0.0}};
    for (const auto& k : dirs) {
        RigaVuotaGenerale(pre);
        Grassetto(pre, k.dir);
        RigaVuotaGenerale(pre);
        // Five decimals, because a displacement in metres is small: 0.00412 would show as zero
        // with two.
        v::StampaGenCr(pre + " - Spostamento d laterale elastico del punto più alto dell'edificio : " +
                       FormatoF(k.d, 5) + " m");
        v::StampaGenCr(pre + " - Periodo T1 calcolato con la formula 2 " + s.radice + "d : " + FormatoF(k.T1, 3) +
                       " s");
        if (periodi)
            v::StampaGenCr(pre + " - Periodo di vibrazione fondamentale calcolato dal software : " + FormatoF(k.T, 3) +
                           " s");
        else
            v::StampaGenCr(pre + " - Periodo di vibrazione fondamentale calcolato dal software : non disponibile "
                                 "(il calcolo non ha fornito i modi di vibrare della struttura)");
    }
}

} // namespace

// Prints one panel's loads per metre of beam, or nothing at all, not even the closing blank line,
// when the panel is not present. It builds the font prefix itself, so a caller needs just the
// project and the record.
void StampaCarichiPannelloValidazione(const TOvrum& r, const std::string& nome, bool ConBalaustra,
                                      const report::TDatiCarValid& c)
{
    if (!c.Presente)
        return;
    const std::string pre = PrefissoFontGenerale(r);
    v::StampaGenCr(pre + "- " + nome + ": ");
    v::StampaGenCr(pre + "\t- Peso proprio : \t" + FormatoF(c.PProprio) + "daN/m");
    v::StampaGenCr(pre + "\t- Carico Permanente : \t" + FormatoF(c.CPerm) + "daN/m");
    v::StampaGenCr(pre + "\t- Carico d'esercizio : \t" + FormatoF(c.CEsercizio) + "daN/m");
    v::StampaGenCr(pre + "\t- Incidenza tramezzi : \t" + FormatoF(c.ITram) + "daN/m");
    if (ConBalaustra)
        v::StampaGenCr(pre + "\t- Peso balaustra : \t" + FormatoF(c.PBalaustra) + "daN/m");
    v::StampaGenCr(pre);
}

// The storey totals, in daN and not per metre. Unlike the panel version it does not look at
// Presente and always prints the parapet, so a storey without loads still gets its full block.
void StampaCarichiTotaliValidazione(const TOvrum& r, const std::string& nome, const report::TDatiCarValid& c)
{
    const std::string pre = PrefissoFontGenerale(r);
    v::StampaGenCr(pre + "- " + nome + ": ");
    v::StampaGenCr(pre + "\t- Carico totale da Peso proprio : \t\t" + FormatoF(c.PProprio) + "daN");
    v::StampaGenCr(pre + "\t- Carico totale da Carico Permanente : \t" + FormatoF(c.CPerm) + "daN");
    v::StampaGenCr(pre + "\t- Carico totale da Carico d'esercizio : \t" + FormatoF(c.CEsercizio) + "daN");
    v::StampaGenCr(pre + "\t- Carico totale da Incidenza tramezzi : \t" + FormatoF(c.ITram) + "daN");
    v::StampaGenCr(pre + "\t- Carico totale da Peso balaustra : \t\t" + FormatoF(c.PBalaustra) + "daN");
    v::StampaGenCr(pre);
}

// Writes the chapter from title to page break. The two flags say which records are filled and may
// be read: each one governs its introductory paragraph and its detailed section, and together they
// set the wording of the judgement. The project must be present in the context.
void StampaGiudizioAccettabilita(const TContestoStampa& c, const std::string& qualificaCalcolatore,
                                 const std::string& calcolatore, const std::string& versione, bool TraveValidata,
                                 bool PilastroValidato)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    const TSimboli s(pre);
    v::StampaAlign = 3;
    StampaTitoloCapitoloGenerale(c, " Giudizio motivato di accettabilità dei risultati");
    // Makes the text start plain whatever weight the title left switched on.
    v::StampaBold = false;
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    if (!TraveValidata && !PilastroValidato) {
        // Without a hand calculation there is nothing to judge: a
        // declaration here would rest on no comparison at all.
        v::StampaGenCr(pre + "Non è stato eseguito alcun calcolo di validazione dei risultati.");
        RigaVuotaGenerale(pre);
        // Leaves before the period comparison too, even if that was asked for, and without the
        // page break that ends the full chapter.
        return;
    }

    v::StampaGenCr(pre + "Nell’ambito degli obblighi derivanti dall’applicazione della nuova normativa tecnica per le "
                         "costruzioni, il progettista è tenuto a esprimere un giudizio motivato sui risultati delle "
                         "elaborazioni condotte con un programma di calcolo dedicato. Il programma è soltanto uno "
                         "strumento di ausilio: il dimensionamento della struttura resta compito del progettista. Gli "
                         "elementi strutturali sono stati pertanto dimensionati in via preliminare sulla base "
                         "dell'esperienza e verificati successivamente confrontando le sollecitazioni attese con "
                         "quelle calcolate.");
    if (TraveValidata) {
        const auto& t = r.SL.datiValid_Trave;
        v::StampaGen(pre + "Con analoga metodologia si è proceduto al dimensionamento preventivo delle  travi, "
                           "individuando la trave più sollecitata e determinandone i carichi con il metodo dell'area "
                           "di influenza. ");
        v::StampaGen(pre + "A tal proposito si è scelto di studiare preventivamente una trave incastrata agli estremi "
                           "del livello " +
                     Q + r.ValTravePiano + Q + " posta ai fili " + std::to_string(t.Fi) + " e " + std::to_string(t.Ff) +
                     " della struttura ");
        // Confronto completes the sentence begun here, and the trailing space of the first part
        // keeps the words apart.
        v::StampaGenCr(pre + "e risolvendola con i metodi tradizionali della scienza delle costruzioni; le "
                             "sollecitazioni così " + Confronto);
    }
    if (PilastroValidato) {
        v::StampaGen(pre + "Analogamente è stato effettuto il dimensionamento del pilastro a partire dai carichi dei "
                           "piani che gravano su di esso, ricavando la forza sismica dalle masse sovrastanti e dal "
                           "periodo di vibrazione stimato secondo il punto 7.3.3.2 delle norme tecniche. ");
        v::StampaGen(pre + "A tal proposito si è scelto di studiare preventivamente il pilastro incastrato alla base "
                           "posto al livello " +
                     Q + r.ValPilPiano + Q + " al filo fisso " + std::to_string(r.SL.datiValid_Pilastro.Filo) +
                     " della struttura. ");
        // The opening refers back to the beam only when the beam paragraph was written; for a
        // column alone it starts a sentence of its own.
        v::StampaGen(pre + (TraveValidata ? "Come per la trave, le sollecitazione così " : "Le sollecitazione così "));
        v::StampaGenCr(pre + Confronto);
        RigaVuotaGenerale(pre);
    }
    // The detailed sections come after both introductions, so the reader meets the whole argument
    // first and the figures later.
    if (TraveValidata)
        Trave(r, s);
    if (PilastroValidato)
        Pilastro(r, s);
    // This part depends on its own switch, not on which member was validated.
    if (r.SL.stampaT1)
        Periodo(c, s);

    RigaVuotaGenerale(pre);
    Grassetto(pre, "GIUDIZIO MOTIVATO DI ACCETTABILITÀ DEI RISULTATI");
    RigaVuotaGenerale(pre);
    // The wording follows the flags: two validated members give the plural, otherwise the
    // singular. Since the case of neither has already returned, the singular stands for exactly
    // one.
    v::StampaGen(pre + "La differenza fra i valori determinati con il calcolo di predimensionamento e quelli "
                       "determinati nel calcolo generale, " +
                 "sotto il profilo ingegneristico, è sempre accettabile in considerazione che il predimensionamento "
                 "è stato condotto su " +
                 (TraveValidata && PilastroValidato ? "singoli elementi monodimensionali"
                                                    : "un elemento monodimensionale") +
                 ", mentre, in realtà, il programma di elaborazione impiegato, considera la struttura in modo "
                 "tridimensionale ");
    v::StampaGenCr(pre + "con tutti i suoi elementi, pareti e piastre comprese, e con la reale ripartizione delle "
                         "rigidezze e dei carichi; ciò spiega le differenze riscontrate tra il calcolo di "
                         "predimensionamento e i risultati di calcolo generale.");
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "Pertanto, alla luce di quanto esposto  e dal confronto fra le sollecitazioni determinate dal "
                       "calcolo preventivo di ");
    v::StampaGenCr(pre + "prima approssimazione e quelle calcolate dal programma di calcolo impiegato, lo scrivente "
                         "progettista strutturale " +
                   qualificaCalcolatore + " " + calcolatore + ", con la presente");
    // Alignment is writer state like bold, so it is changed for the declaration heading alone and
    // set back to 3 straight after; otherwise the closing paragraph would be laid out like the
    // heading.
    v::StampaAlign = 2;
    RigaVuotaGenerale(pre);
    v::StampaGenCr(pre + "D I C H I A R A");
    v::StampaAlign = 3;
    RigaVuotaGenerale(pre);
    v::StampaGen(pre + "accettabili i risultati di calcolo della struttura in oggetto eseguiti con il Programma di "
                       "Calcolo Strutturale Movra, ");
    v::StampaGenCr(pre + "Versione " + versione + ", e ne assume la piena responsabilità prevista dalla vigente "
                         "normativa.");
    // Ends the chapter, so whatever is printed next starts on a new page.
    v::StampaSaltoPagina();
}

void StampaValidazioneNonLineare() {}

// Reads from a calculation file the data the general chapters need. An empty result means the file
// could not be used; a filled one may still have no storeys or no modes, which Periodo tests
// separately. Errors of the EMovra family become an empty result, while other exceptions pass to
// the caller.
std::optional<TDatiCalcoloGenerale> LeggiDatiCalcoloGenerale(const std::filesystem::path& fileCalcolo)
{
    // Rejects an unsuitable file before the reader is built on it.
    if (!corlin::FileCalcoloValido(fileCalcolo))
        return std::nullopt;
    try {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(fileCalcolo.string());
        const corlin::TSefInput* in = calc.GetPSefInput();
        if (in == nullptr)
            return std::nullopt;
        TDatiCalcoloGenerale d;
        // The shortest of the three lists sets the number of storeys, so no index runs past an
        // end: lengths of 4, 4 and 3 give three storeys.
        const std::size_t n = std::min({in->PesoG.size(), in->PesoQ.size(), in->PesoW.size()});
        for (std::size_t i = 0; i < n; ++i) {
            // This list may be shorter than the others. A storey it does not cover gets a G2 of
            // zero and keeps its whole permanent weight in G1.
            const double g2 = i < in->Peso3.size() ? in->Peso3[i] : 0.0;
            // The file's permanent weight includes G2, so it is subtracted to keep the load from
            // counting twice: 1000 with a G2 of 250 is stored as 750 and 250. The values follow
            // the member order G1, G2, PsiQ, W.
            d.Piani.push_back({in->PesoG[i] - g2, g2, in->PesoQ[i], in->PesoW[i]});
        }
        // A G2 of zero alone cannot tell a building without finishes from results that never
        // separated them. This flag can, and the weights table reads it to choose its columns and
        // its note.
        d.G2NonSeparato = corlin::PesiG2NonSeparati(*in);
        d.Terreni = in->Terreni;
        // A run without the dynamic analysis has no modes of check kind 0.
        try {
            // The inner try keeps a failure over the modes from reaching the outer one, which
            // would throw away the storey weights already read. ConModi is set after the periods
            // have been obtained, so an error while reading them cannot leave it true.
            if (calc.GetNumModi(0) > 0) {
                calc.getPrimiPeriodi(0, d.T1x, d.T1y);
                d.ConModi = true;
            }
        } catch (const v::EMovra&) {
            d.ConModi = false;
        }
        return d;
    } catch (const v::EMovra&) {
        // The caller sees the same empty result as for an invalid file, and a chapter given it
        // prints without the storey table and with the periods marked as not available.
        return std::nullopt;
    }
}

} // namespace ovrum
