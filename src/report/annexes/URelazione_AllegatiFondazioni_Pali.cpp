// The pile chapter of the foundation annex: the theory of the piles, the
// characteristics of the most loaded pile of each plinth, the kinematic
// actions and the actions along the pile, the vertical and horizontal
// limit loads, buckling, bending with axial force, shear, the compression
// of plain concrete, the injected piles' readings and the service
// stresses, as the plinth records keep them.
#include "report/annexes/URelazione_AllegatiFondazioni.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <system_error>
#include <vector>

#include "report/annexes/URelazione_AllegatiFondazioni_Plinto.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

namespace {

// ---------------------------------------------------------------------------
// The pile chapter.

// The installation kind the check kept in the pile record; a record
// written before it kept none, and today's preferences need not be the
// ones it ran with.
std::string TipoPaloFnd(int tipo) { return tipo == 1 ? "Infisso" : tipo == 0 ? "Trivellato" : "-"; }

void CaratteristichePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LineaFnd("- Caratteristiche Pali -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Tip. palo\t: tipologia del palo;", "Ecc_X\t\t: eccentricità dell’asse del palo lungo X;",
                "Ecc_Y\t\t: eccentricità dell’asse del palo lungo Y;", "D\t\t: diametro del palo;",
                "L\t\t: lunghezza del palo", "Dcam\t\t: diametro camicia (se micropalo)",
                "Scam\t\t: spessore camicia (se micropalo)", "Cop\t\t: copriferro del palo;",
                "Lc\t\t: lunghezza critica;", "Tipo\t\t: flessibile o rigido"});
    StampaRigaRtfTabulata(vantor::Rtf_Fs + "l" + vantor::Rtf_Ft + "\t\t: lunghezza caratteristica");
    LegendaFnd({"Kh\t\t: modulo di reazione orizzontale", "Mat. Cls\t\t: nome del materiale cls",
                "Mat. Barre\t: nome del materiale delle barre di armatura",
                "Mat. acc. stru.\t: nome del materiale dell’acciaio strutturale (se micropalo)",
                "Col. strat.\t: colonna stratigrafica assegnata al plinto (vedi par. \"Elenco e caratteristiche delle "
                "colonne stratigrafiche\")"});
    RigaVuota();
    TTabellaFnd t({650, 600, 1300, 850, 500, 500, 500, 500, 500, 500, 500, 600, 850, 500, 850, 800, 800, 800, 900},
                  {"Plinto/Palo", "Filo/Indice", "Tipologia", "Tip. palo", "Ecc_X [cm]", "Ecc_Y [cm]", "D [cm]",
                   "L [cm]", "Dcam [mm]", "Scam [mm]", "Cop [cm]", "Lc [cm]", "Tipo", "žlž [cm]", "Kh [daN/cm³]",
                   "Mat. Cls", "Mat. Barre", "Mat. acc. stru.", "Col. strat."},
                  true);
    for (const auto* p : v) {
        if (c.Iniettato(*p)) {
            std::vector<std::string> r = {IntFnd(p->Numero), FiloPaloFnd(*p),
                                          FormatoRel("Palo in resina (%d)", p->NumTipo), "Iniettato",
                                          Num0Fnd(-p->PianoX), Num0Fnd(-p->PianoY), Num0Fnd(2.0 * p->Ay_Rp),
                                          IntFnd(c.LunghezzaPalo(*p))};
            r.resize(19, "-");
            t.Riga(r);
            continue;
        }
        const bool micro = p->TipologiaPali != 1;
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p) + FormatoRel(" (%d)", p->NumTipo),
                TipoPaloFnd(p->TipoPalo), Num0Fnd(-p->PianoX), Num0Fnd(-p->PianoY),
                Num0Fnd(2.0 * p->Ay_Rp), IntFnd(c.LunghezzaPalo(*p)), micro ? Num0Fnd(p->DCamicia) : "-",
                micro && p->TuboSlu.Eseguita ? Num0Fnd(p->TuboSlu.Spessore) : "-",
                micro ? "-" : NumFnd(p->CopPalo),
                // A record written before the critical length and the
                // subgrade modulus were kept holds 0 in both.
                p->Lc > 0 ? Num0Fnd(p->Lc) : "-", p->Lc > 0 ? (p->Flessibile ? "Flessibile" : "Rigido") : "-",
                p->Lambda > 0 ? Num0Fnd(p->Lambda) : "-", p->Kh > 0 ? Num0Fnd(p->Kh) : "-", c.NomeCls(*p),
                micro ? "-" : c.NomeAcciaio(*p), micro ? c.NomeAcciaioCarpenteria(*p) : "-", c.NomeColonna(*p)});
    }
    t.Chiudi();
    RigaVuota();
}

// The kinematic actions on the piles (NTC 2018 §7.11.5.3.2): those of the
// pile head as the record keeps them, then the moments the soil imposes at
// the interfaces of layers of growing stiffness, which the check adds to
// the actions along the pile. The head push is reported where its
// expression holds and is not added to the head actions: the interfaces
// carry the kinematic bending.
void AzioniCinematichePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    if (v.empty())   // injected piles only: no kinematic actions
        return;
    RigaVuota();
    LineaFnd("- Azioni cinematiche agenti in testa al palo -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "MsX\t\t: Momento Flettente-X in testa al palo;", "MsY\t\t: Momento Flettente-Y in testa al palo;",
                "PsX\t\t: Risultante delle pressioni esercitate dal suolo sul palo lungo X",
                "PsY\t\t: Risultante delle pressioni esercitate dal suolo sul palo lungo Y;"});
    RigaVuota();
    {
        TTabellaFnd t({650, 600, 1500, 850, 850, 850, 850},
                      {"Plinto/Palo", "Filo", "Tipologia", "MsX [daNm]", "MsY [daNm]", "PsX [daN]", "PsY [daN]"});
        for (const auto* p : v) {
            // Outside the range of its expression the head push would be
            // infinite or of the wrong sign: no figure is printed for it.
            // Where the check did not compute it (micropiles, a record of
            // another method) the zeros of the record are no push either.
            const bool fuori = p->StatoCinematicheTesta == FndPalo::testa_cinematica::FuoriCampo;
            if (fuori)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "(*)", "(*)", "(*)", "(*)"});
            else if (p->StatoCinematicheTesta == FndPalo::testa_cinematica::NonCalcolata)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "(-)", "(-)", "(-)", "(-)"});
            else
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->MomPhX / 100.0),
                        NumFnd(p->MomPhY / 100.0), NumFnd(p->PhX), NumFnd(p->PhY)});
        }
        t.Chiudi();
    }
    for (const auto* p : v)
        if (p->StatoCinematicheTesta == FndPalo::testa_cinematica::FuoriCampo)
            LineaFnd("(*) Plinto/Palo " + std::to_string(p->Numero) +
                     ": azioni cinematiche in testa fuori dal campo di validità della formula (1 - 0.01·D·Kh·L³/EJ = " +
                     FormatoRel("%.3f", p->DenominatoreCinematico) +
                     " non positivo); governano i momenti cinematici alle interfacce degli strati.");
    for (const auto* p : v) {
        if (p->StatoCinematicheTesta != FndPalo::testa_cinematica::NonCalcolata)
            continue;
        // The expression takes the pile for a beam with no soil over its
        // whole length: on a micropile, some ten times longer than its
        // characteristic length, it gives a push of a hundred and more
        // times the head shear, which no soil reaction can balance.
        if (p->TipologiaPali != 1)
            LineaFnd("(-) Plinto/Palo " + std::to_string(p->Numero) +
                     ": micropali, spinta cinematica in testa non applicabile (la formula considera il palo privo "
                     "di terreno su tutta la lunghezza L, non valida per un palo snello); governano i momenti "
                     "cinematici alle interfacce degli strati.");
        else
            LineaFnd("(-) Plinto/Palo " + std::to_string(p->Numero) +
                     ": spinta cinematica in testa non calcolata nella verifica registrata (ripetere le verifiche "
                     "dei plinti con le azioni cinematiche).");
    }
    ImpostaCarattereTesto();
    RigaVuota();
    LineaFnd("- Momenti cinematici alle interfacce degli strati -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Stato\t\t: stato limite delle azioni;",
                "amax\t\t: accelerazione massima al suolo dello stato limite;",
                "z\t\t: profondità dell’interfaccia sotto la testa del palo;",
                "M\t\t: momento flettente cinematico all’interfaccia;",
                "Tc\t\t: tensione tangenziale del campo libero all’interfaccia;",
                "V2/V1\t\t: rapporto delle velocità delle onde di taglio dello strato inferiore e di quello "
                "superiore;"});
    LineaFnd("Il momento all’interfaccia si somma, nella sezione del palo più vicina, al momento delle azioni "
             "inerziali; in testa al palo il calcolo non applica azioni cinematiche.");
    RigaVuota();
    TTabellaFnd t({650, 600, 1500, 500, 700, 700, 1000, 800, 700},
                  {"Plinto/Palo", "Filo", "Tipologia", "Stato", "amax [g]", "z [cm]", "M [daNm]", "Tc [daN/cm²]",
                   "V2/V1"});
    for (const auto* p : v) {
        const auto& k = p->Cinematiche;
        if (!k.tenuto)
            continue;
        for (const auto* s : {&k.slu, &k.sld}) {
            if (!s->eseguita)
                continue;
            const char* stato = s == &k.sld ? "SLD" : c.Slv ? "SLV" : "SLU";
            for (const auto& f : s->interfacce)
                t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), stato, FormatoRel("%.3f", s->amax),
                        Num0Fnd(f.z), NumFnd(f.M / 100.0), FormatoRel("%.3f", f.tauC),
                        FormatoRel("%.3f", f.rapportoVs)});
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo attraversa un’interfaccia con uno strato più rigido: nessun momento cinematico.");
    t.Chiudi();
    ImpostaCarattereTesto();
}

// The partial factors each pile's governing checks took: under the Italian
// codes the seismic combinations take approach 2 with R3 whatever approach
// the static ones take (NTC 2018 and NTC 2008 §7.11.5.3.2). Only the piles
// whose record keeps them; none, no table.
void CoefficientiParzialiPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> tenuti;
    for (const auto* p : v)
        if (p->FattoriTenuti && (p->InsiemeVerticale != 0 || p->InsiemeTrasversale != 0) && !c.Iniettato(*p))
            tenuti.push_back(p);
    if (tenuti.empty())
        return;
    RigaVuota();
    LegendaFnd({"Coeff. V	: coefficienti parziali della verifica a carico verticale che governa;",
                "γb, γs, γst	: coefficienti parziali della portata di base, laterale e a trazione;",
                "Coeff. H	: coefficienti parziali della verifica a carico orizzontale che governa;",
                "γT		: coefficiente parziale del carico limite orizzontale;",
                "ξ		: fattore di correlazione del carico limite orizzontale (numero di verticali indagate);"});
    RigaVuota();
    auto g = [](float x) { return x > 0 ? NumFnd(x) : std::string("-"); };
    TTabellaFnd t({650, 500, 1600, 1400, 600, 600, 600, 1400, 600, 600},
                  {"Plinto/Palo", "Filo", "Tipologia", "Coeff. V", "γb", "γs", "γst", "Coeff. H", "γT", "ξ"});
    for (const auto* p : tenuti)
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p),
                checks::TestoInsiemeFattoriGeo(p->InsiemeVerticale), g(p->GammaRBase), g(p->GammaRLaterale),
                g(p->GammaRTrazione), checks::TestoInsiemeFattoriGeo(p->InsiemeTrasversale), g(p->GammaT),
                g(p->XiTrasversale)});
    t.Chiudi();
}

// The vertical and horizontal limit load of the most loaded pile (NTC 2018
// §6.4.3.1): Sq against the correlation factor, S of the lateral load.
void StampaVerificaPaliCarichi(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Filo\t\t: filo fisso al quale appartiene il plinto;",
                "Tipologia\t: tipologia del plinto;",
                "Qsd\t\t: carico verticale di calcolo cui corrisponde il minimo coefficiente di sicurezza;",
                "Qb\t\t: Portata di Base;", "Ql\t\t: Portata Laterale;", "Eff.\t\t: efficienza palificata;",
                "Qu\t\t: carico ultimo verticale del palo;"});
    StampaRigaRtfTabulata("Sq\t\t\t: coefficiente di sicurezza minimo della sezione a carico verticale (Verificato "
                          "per Sq " +
                          vantor::Rtf_Fs + "\xB3 x" + vantor::Rtf_Ft + ")");
    StampaRigaRtfTabulata("\t\t\t  dove " + vantor::Rtf_Fs + "x" + vantor::Rtf_Ft +
                          FormatoRel(" fattore di correlazione si assume pari a %.2f;", c.CsMinQlim));
    LegendaFnd({"Hsd\t\t: carico orizzontale di calcolo cui corrisponde il minimo coefficiente di sicurezza;",
                "Hult\t\t: carico limite orizzontale del terreno;",
                "S\t\t: coefficiente di sicurezza minimo della sezione a carico orizzontale;",
                "Esito\t\t: V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    TTabellaFnd t({650, 500, 1600, 700, 600, 600, 600, 650, 600, 650, 750, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Qsd [t]", "Qb [t]", "Ql [t]", "Eff.", "Qu [t]", "Sq",
                   "Hsd [t]", "Hult [t]", "S", "Esito"});
    for (const auto* p : v) {
        const bool iniettato = c.Iniettato(*p);
        // A factor that is not a number never passes; the run's own codes
        // fail the pile too.
        const bool okV = p->CodQlim == 0 && !std::isnan(p->CsQlim) && p->CsQlim >= c.CsMinQlim;
        const bool okH = iniettato || (p->CodHult == 0 && CoeffSoddisfatto(p->CsHult));
        const bool ok = okV && okH;
        if (!FiltroEsitoElemento(ok))
            continue;
        RiepilogoSicurezzaFondazioni().Pali.Aggiungi(p->CsQlim);
        if (!iniettato)
            RiepilogoSicurezzaFondazioni().PaliOrizz.Aggiungi(p->CsHult);
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->NmaxCalcolo / 1000.0),
                NumFnd(p->Qb / 1000.0), NumFnd(p->Ql / 1000.0), p->Tipo == 1 ? "1.00" : NumFnd(p->Efficienza),
                NumFnd(p->Qu / 1000.0), CsFnd(p->CsQlim), iniettato ? "-" : NumFnd(p->TagliomaxH / 1000.0),
                iniettato ? "-" : NumFnd(p->Hult / 1000.0), iniettato ? "-" : CsFnd(p->CsHult), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
    CoefficientiParzialiPaliFnd(c, v);
}

void InstabilitaPaliFnd(const std::vector<const TPlintoFnd*>& v)
{
    RigaVuota();
    LineaFnd("Verifica ad Instabilità", true);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Nsd\t\t: Sforzo Normale di calcolo;", "Pk\t\t: carico critico del palo;",
                "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    TTabellaFnd t({650, 600, 1400, 1000, 1000, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Nsd [t]", "Pk [t]", "S", "Esito"});
    for (const auto* p : v) {
        // A micropile's buckling is the steel tube's (its critical load
        // against the acting axial force); a tube not designed has none.
        const bool micro = p->TipologiaPali != 1;
        if (micro && !p->TuboSlu.Eseguita)
            continue;
        const auto& b = p->TuboSlu;
        const float nsd = micro ? b.Nsd : p->NsdCritico, pk = micro ? b.Ncr : p->Pk,
                    cs = micro ? b.CsInstabilita : p->CsCritico;
        const bool ok = (micro ? b.CodInstabilita : p->CodCritico) == 0 && CoeffSoddisfatto(cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        // A tube with no free length has no critical load: "-".
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(nsd / 1000.0),
                pk > 0 ? NumFnd(pk / 1000.0) : "-", CsFnd(cs), EsitoFnd(ok)});
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
    RigaVuota();
}

// Bending with axial force of the governing section (`sld`: the damage-limit
// combinations).
// Under a micropile's bending row, the points A to E of its tube's domain:
// the letters, then M and N (fractions of Mpl,Rd and Npl,Rd), the cells
// under the pile's description joined into one.
// The columns of the bending table of the limit-state method, the domain's
// rows included.
const std::vector<int> kColonnePressoflessioneFnd = {650, 600, 1540, 500, 700, 560, 500, 500,
                                                     800, 800, 800, 800, 800, 800, 500, 500};
void RigheDominioMicropaloFnd(TTabellaRigaRel& t, const TTuboMicropaloFnd& b)
{
    const auto riga = [&t](bool intest, const std::string& etichetta, const std::string& grandezza,
                           const std::array<std::string, 5>& punti) {
        t.Svuota();
        t.Unisci(0, 8);
        t[0] = etichetta;
        t[9] = grandezza;
        for (std::size_t k = 0; k < 5; ++k)
            t[10 + k] = punti[k];
        // The points' figures stand in the columns of NSd to MRdY.
        if (!intest)
            AdattaCelleAColonneFnd(t, kColonnePressoflessioneFnd);
        t.Scrivi(intest, true);
        t.Svuota();
    };
    const float* d = b.Dominio_Sez_Comp;
    riga(true, "", "M", {"A", "B", "C", "D", "E"});
    riga(false, "DOMINIO SEZIONE", "M", {NumFnd(d[0]), NumFnd(d[2]), NumFnd(d[4]), NumFnd(d[6]), NumFnd(d[8])});
    riga(false, "", "N", {NumFnd(d[1]), NumFnd(d[3]), NumFnd(d[5]), NumFnd(d[7]), NumFnd(d[9])});
}

void PressoflessionePaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, bool sld)
{
    // The damage-limit rows are resistances under every method.
    const bool ta = c.TensioniAmmissibili && !sld;
    std::vector<const TPlintoFnd*> w;
    for (const auto* p : v) {
        const bool micro = p->TipologiaPali != 1;
        if (micro ? (sld ? p->TuboSld.Eseguita : p->TuboSlu.Eseguita)
                  : p->SezionePalo() && (!sld || p->CsSld > 0))
            w.push_back(p);
    }
    LineaFnd("Verifica a Pressoflessione", true);
    RigaVuota();
    if (w.empty()) {
        LineaFnd(sld ? "Verifica SLD a pressoflessione dei pali non eseguita: nessun palo ne riporta i risultati."
                     : "Verifica a pressoflessione dei pali non eseguita: nessun palo ne riporta i risultati.",
                 true);
        RigaVuota();
        return;
    }
    LegendaFnd({"Plinto/Palo\t\t: numero del plinto o del palo;", "Tipologia\t\t: tipologia del plinto;",
                "Sez.\t\t\t: sezione di calcolo più sollecitata (profondità dalla testa del palo);",
                "Asl\t\t\t: area dell’acciaio longitudinale;", "Dcam\t\t\t: diametro della camicia (solo per micropali);",
                "Scam\t\t\t: spessore della camicia (solo per micropali);", "Cop\t\t\t: copriferro;"});
    LegendaGruppiFnd({"Azioni Sollecitanti\t: NSd\t: Sforzo Normale sollecitante della condizione di carico più gravosa;",
                "\t\t\t  MSdX\t: Momento Flettente X sollecitante di calcolo della condizione di carico più gravosa;",
                "\t\t\t  MSdY\t: Momento Flettente Y sollecitante di calcolo della condizione di carico più gravosa;",
                ta ? "Tensioni:" : "Azioni Resistenti\t\t: Nrd\t: Sforzo Normale resistente della condizione di carico più gravosa;"});
    if (ta) {
        StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
                              "c\t\t: tensione massima di compressione del calcestruzzo (della malta nei micropali);");
        StampaRigaRtfTabulata("    - " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
                              "s\t\t: tensione massima dell’acciaio (delle barre, o della camicia nei micropali);");
        LegendaFnd({"S\t\t\t: Coefficiente di sicurezza minimo della sezione (tensione ammissibile su tensione agente);"});
    } else {
        LegendaGruppiFnd({"\t\t\t  MRdX\t: Momento Flettente X resistente di calcolo della condizione di carico più gravosa;",
                          "\t\t\t  MRdY\t: Momento Flettente Y resistente di calcolo della condizione di carico più gravosa;"});
        LegendaFnd({"S\t\t\t: Coefficiente di sicurezza minimo della sezione;"});
    }
    LegendaFnd({"Esito\t\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    // Under allowable stresses the records hold the section's stresses, not
    // its resistances: the table says so in its columns. "Dcam" is wide
    // enough for its bold head not to break inside the word.
    TTabellaFnd t = ta ? TTabellaFnd({650, 600, 1540, 500, 700, 560, 500, 500, 800, 800, 800, 1000, 1000, 500, 500},
                                     {"Plinto/Palo", "Filo", "Tipologia", "Sez. [cm]", "Asl [cm²]", "Dcam [mm]",
                                      "Scam [mm]", "Cop [cm]", "NSd [daN]", "MSdX [daNm]", "MSdY [daNm]",
                                      "žsžc [daN/cm²]", "žsžs [daN/cm²]", "S", "Esito"})
                       : TTabellaFnd(kColonnePressoflessioneFnd,
                                     {"Plinto/Palo", "Filo", "Tipologia", "Sez. [cm]", "Asl [cm²]", "Dcam [mm]",
                                      "Scam [mm]", "Cop [cm]", "NSd [daN]", "MSdX [daNm]", "MSdY [daNm]", "NRd [daN]",
                                      "MRdX [daNm]", "MRdY [daNm]", "S", "Esito"});
    // Over the column heads, the groups of the acting and of the resisting
    // (or stress) columns.
    const auto gruppi = [ta](TTabellaRigaRel& g) {
        const int n = ta ? 15 : 16;
        g.Svuota();
        for (int k = 0; k < n - 1; ++k)
            g.Unione(static_cast<std::size_t>(k)) = k < 7 || k == 8 || k == 9 || k == 11 || (ta ? false : k == 12) ||
                                                    k == n - 2;
        g[8] = "Azioni Sollecitanti";
        g[11] = ta ? "Tensioni" : "Azioni Resistenti";
        g.Scrivi(true, true);
        g.Svuota();
    };
    // Every row with the pile's cover after the casing's cells.
    const auto riga = [&](std::vector<std::string> celle, const std::string& cop) {
        t.Apri(gruppi);
        celle.insert(celle.begin() + 7, cop);
        t.Riga(celle);
    };
    bool senzaFlessione = false, inferiori = false, conDominio = false;
    for (const auto* p : w) {
        if (p->TipologiaPali != 1) {
            const auto& b = sld ? p->TuboSld : p->TuboSlu;
            const bool ok = b.CodPreFle == 0 && CoeffSoddisfatto(b.CsPreFle);
            if (!FiltroEsitoElemento(ok))
                continue;
            // The tube's resultant moment: one value for both planes.
            if (ta)
                riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", "-", Num0Fnd(p->DCamicia),
                      Num0Fnd(p->TuboSlu.Spessore), NumFnd(b.Nsd), NumFnd(b.Msd / 100.0), "-", NumFnd(b.NRd),
                      NumFnd(b.MRd), CsFnd(b.CsPreFle), EsitoFnd(ok)},
                     "-");
            else {
                riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", "-", Num0Fnd(p->DCamicia),
                      Num0Fnd(p->TuboSlu.Spessore), NumFnd(b.Nsd), NumFnd(b.Msd / 100.0), "-", NumFnd(b.NRd),
                      NumFnd(b.MRd / 100.0), "-", CsFnd(b.CsPreFle), EsitoFnd(ok)},
                     "-");
                if (b.ConDominio) {
                    RigheDominioMicropaloFnd(t, b);
                    conDominio = true;
                }
            }
            continue;
        }
        const float cs = sld ? p->CsSld : p->CsSlu;
        const uint8_t cod = sld ? p->CodPFSld : p->CodPF;
        const double asl = std::numbers::pi * p->FiArmLong * p->FiArmLong / 400.0 * p->NumFerri;
        // No combination bends the pile: the run keeps no governing section
        // and passes the check on its code; the section is then checked in
        // compression alone (the table below), not shown as a figure here.
        if (!sld && !(cs > 0) && cod == 0) {
            if (!FiltroEsitoElemento(true))
                continue;
            std::vector<std::string> r = {IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), "-", NumFnd(asl)};
            r.resize(ta ? 13 : 14, "-");
            r.push_back("V");
            riga(r, Num0Fnd(p->CopPalo));
            senzaFlessione = true;
            continue;
        }
        const bool ok = cod == 0 && CoeffSoddisfatto(cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        // A record written before the damage-limit rows held the axial force
        // and the moment's components keeps the whole resisting moment in
        // the x column and nothing in the other two.
        const bool sldVecchio = p->NrdSld == 0 && p->MrdYSld == 0;
        if (ta) {
            riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(p->SezSlu), NumFnd(asl), "-", "-",
                  NumFnd(p->Nsd), NumFnd(p->MsdX / 100.0), NumFnd(p->MsdY / 100.0), NumFnd(p->SigmaClsTA),
                  NumFnd(p->SigmaFeTA), CsFnd(cs), EsitoFnd(ok)},
                 Num0Fnd(p->CopPalo));
            // The lower stretch's own bars and governing stresses, right below.
            if (p->Inferiore && !c.ArmaturaUniforme) {
                const double aslInf = std::numbers::pi * p->FiArmLong * p->FiArmLong / 400.0 * p->NumFerriInf;
                riga({"", "", "", Num0Fnd(p->SezSluInf), NumFnd(aslInf), "-", "-", NumFnd(p->NsdInf),
                      NumFnd(p->MsdXInf / 100.0), NumFnd(p->MsdYInf / 100.0), NumFnd(p->SigmaClsTAInf),
                      NumFnd(p->SigmaFeTAInf), CsFnd(p->CsSluInf), EsitoFnd(CoeffSoddisfatto(p->CsSluInf))},
                     Num0Fnd(p->CopPalo));
                inferiori = true;
            }
            continue;
        }
        riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(sld ? p->SezSld : p->SezSlu),
                NumFnd(asl), "-", "-", NumFnd(sld ? p->NsdSld : p->Nsd), NumFnd((sld ? p->MsdXSld : p->MsdX) / 100.0),
                NumFnd((sld ? p->MsdYSld : p->MsdY) / 100.0),
                sld ? (sldVecchio ? "-" : NumFnd(p->NrdSld)) : NumFnd(p->NrdSlu),
                NumFnd((sld ? p->MrdXSld : p->MrdXSlu) / 100.0),
                sld ? (sldVecchio ? "-" : NumFnd(p->MrdYSld / 100.0)) : NumFnd(p->MrdYSlu / 100.0), CsFnd(cs),
                EsitoFnd(ok)},
             Num0Fnd(p->CopPalo));
        // The lower stretch's own bars and governing section, right below.
        if (p->Inferiore && !c.ArmaturaUniforme) {
            const double aslInf = std::numbers::pi * p->FiArmLong * p->FiArmLong / 400.0 * p->NumFerriInf;
            const float csInf = sld ? p->CsSldInf : p->CsSluInf;
            riga({"", "", "", Num0Fnd(sld ? p->SezSldInf : p->SezSluInf), NumFnd(aslInf), "-", "-",
                    NumFnd(sld ? p->NsdSldInf : p->NsdInf), NumFnd((sld ? p->MsdXSldInf : p->MsdXInf) / 100.0),
                    NumFnd((sld ? p->MsdYSldInf : p->MsdYInf) / 100.0), NumFnd(sld ? p->NrdSldInf : p->NrdSluInf),
                    NumFnd((sld ? p->MrdXSldInf : p->MrdXSluInf) / 100.0),
                    NumFnd((sld ? p->MrdYSldInf : p->MrdYSluInf) / 100.0), CsFnd(csInf),
                    EsitoFnd(CoeffSoddisfatto(csInf))},
                 Num0Fnd(p->CopPalo));
            inferiori = true;
        }
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
    if (inferiori)
        LineaFnd("Le righe senza numero di plinto riportano il tratto inferiore del palo soprastante, armato con "
                 "meno barre longitudinali.");
    if (conDominio)
        LineaFnd("DOMINIO SEZIONE: punti A, B, C, D, E del dominio Momento - Sforzo normale adimensionalizzato della "
                 "camicia riempita di malta (M / MplRd, N / NplRd): A compressione semplice, B flessione semplice, "
                 "C flessione semplice con lo sforzo resistente della malta, D momento massimo, E intermedio tra A e C.");
    if (senzaFlessione)
        LineaFnd("-: nessuna combinazione sollecita il palo a flessione; la sezione è verificata a sola compressione "
                 "(vedi la verifica di resistenza a compressione).");
    RigaVuota();
}

// Shear: the concrete piles section by section, the micropiles' tube.
void TaglioPaliFnd(const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> ca, micro;
    for (const auto* p : v) {
        if (p->TipologiaPali == 1 && p->SezionePalo())
            ca.push_back(p);
        else if (p->TipologiaPali != 1 && p->TuboSlu.Eseguita)
            micro.push_back(p);
    }
    if (ca.empty() && micro.empty()) {
        LineaFnd("Verifica a Taglio Pali", true);
        RigaVuota();
        LineaFnd("Verifica a taglio dei pali non eseguita: nessun palo ne riporta i risultati.", true);
        RigaVuota();
        return;
    }
    if (!ca.empty()) {
        LineaFnd("Verifica a Taglio Pali", true);
        RigaVuota();
        LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                    "Sez.\t\t: sezioni alle diverse profondità di calcolo;",
                    "Tagli Sollecitanti\t: VSdX\t: Taglio lungo X sollecitante di calcolo;",
                    "\t\t  VSdY\t: Taglio lungo Y sollecitante di calcolo;",
                    "Taglio Resistente\t: Vrd\t: Taglio resistente della sezione;",
                    "Diam. Arm. Cerc.\t: diametro dell’armatura cerchiante;",
                    "Passo Arm. Cerc.\t: passo dell’armatura cerchiante lungo il fusto del palo;",
                    "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                    "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
        RigaVuota();
        TTabellaFnd t({650, 600, 1200, 500, 850, 850, 850, 1500, 1500, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Sez [cm]", "VSdX [daN]", "VSdY [daN]", "VRd [daN]",
                       "Diam. Arm. Cerc. [mm]", "Passo Arm. Cerc. [cm]", "S", "Esito"});
        for (const auto* p : ca) {
            bool ok = p->CodTaglioPalo == 0;
            for (float cs : p->CsP)
                ok = ok && CoeffSoddisfatto(cs);
            if (!FiltroEsitoElemento(ok))
                continue;
            for (std::size_t k = 0; k < p->Z.size(); ++k) {
                const float z = p->Z[k];
                t.Riga({k == 0 ? IntFnd(p->Numero) : "", k == 0 ? FiloPaloFnd(*p) : "", k == 0 ? DescrizioneTipologia(*p) : "",
                        Num0Fnd(z), NumFnd(p->VsdXp[k]), NumFnd(p->VsdYp[k]), NumFnd(p->VrdP[k]),
                        IntFnd(p->FiStaffe), NumFnd(p->LZonaCritica >= z ? p->PassoCritico : p->Passo),
                        CsFnd(p->CsP[k]), EsitoFnd(p->CodTaglioPalo == 0 && CoeffSoddisfatto(p->CsP[k]))});
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
    if (!micro.empty()) {
        LineaFnd("Verifica a Taglio Micropali", true);
        RigaVuota();
        LegendaFnd({"Plinto/Palo\t\t: numero del plinto o del palo;", "Tipologia\t\t: tipologia del palo;",
                    "Dcam\t\t\t: diametro della camicia (solo per micropali);",
                    "Scam\t\t\t: spessore della camicia (solo per micropali);",
                    "Taglio Sollecitante\t: VSd\t: Taglio sollecitante di calcolo;",
                    "Taglio Resistente\t\t: Vrd\t: Taglio resistente della sezione;",
                    "S\t\t\t: Coefficiente di sicurezza minimo della sezione;",
                    "Esito\t\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
        RigaVuota();
        TTabellaFnd t({650, 500, 1800, 500, 500, 850, 850, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Dcam [mm]", "Scam [mm]", "VSd [daN]", "VRd [daN]", "S",
                       "Esito"});
        for (const auto* p : micro) {
            const auto& b = p->TuboSlu;
            const bool ok = b.CodTaglio == 0 && CoeffSoddisfatto(b.CsTaglio);
            if (!FiltroEsitoElemento(ok))
                continue;
            t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), Num0Fnd(p->DCamicia), Num0Fnd(b.Spessore),
                    NumFnd(b.Vsd), NumFnd(b.VRd), CsFnd(b.CsTaglio), EsitoFnd(ok)});
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        RigaVuota();
    }
}

// The plain-concrete compression of the pile section (NTC 2018 §7.2.5).
void CompressionePaliFnd(const std::vector<const TPlintoFnd*>& v, bool sld)
{
    TTabellaFnd t({650, 600, 1400, 1000, 1500, 1500, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Area Sezione [cm²]", "NEd [daN]", "NRd [daN]", "S", "Esito"});
    bool titolo = false;
    for (const auto* p : v) {
        const auto& q = sld ? p->CompressioneSld : p->Compressione;
        if (!q.Eseguita)
            continue;
        const bool ok = q.Esito && q.Cod == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        if (!titolo) {
            RigaVuota();
            LineaFnd("Verifica di resistenza a compressione sezione CLS punto 7.2.5 delle N.T.C.", true);
            RigaVuota();
            LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                        "Area Sezione\t: area della sezione trasversale;",
                        "NEd\t\t: sforzo normale a compressione massimo di calcolo;",
                        "NRd\t\t: resistenza massima a compressione della sezione di solo calcestruzzo;",
                        "S\t\t: Coefficiente di sicurezza minimo della sezione;",
                        "Esito\t\t: esito della verifica : V = Verificato, NV = Non Verificato;"});
            RigaVuota();
            titolo = true;
        }
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(q.Agente), NumFnd(q.Resistente),
                NumFnd(q.Ammissibile), CsFnd(q.Cs), EsitoFnd(ok)});
    }
    t.Chiudi();
}

// The small-diameter piles injected in pressure (resin piles): the theory of
// their vertical capacity once, when some plinth uses such a type, then the
// in-situ readings of each type whose limit load the check derived from
// them (not given by the user), once per type, under the first plinth that
// uses it. The floors ticked and the outcome filter do not apply: the
// readings are the type's data. Returns whether anything was written.
bool PaliIniettatiFnd(const TContestoFnd& c)
{
    namespace v = vantor;
    std::vector<std::pair<const TPlintoFnd*, const vantor2::TTipologiaPlinti*>> pali;
    bool presenti = false;
    for (const auto& p : c.Plinti) {
        const auto* t = c.Tipologia(p);
        if (!t || t->CategoriaPalo != vantor2::TTipologiaPlinti::PaloResina)
            continue;
        presenti = true;
        if (!t->CaricoLimiteImposto)
            pali.emplace_back(&p, t);
    }
    if (!presenti)
        return false;
    const std::string alfa = v::Rtf_Fs + "a" + v::Rtf_Ft;
    ImpostaCarattereTesto();
    v::StampaGenCr3(v::Rtf_B1 + "Pali di piccolo diametro iniettati" + v::Rtf_B0);
    RigaVuota();
    LineaFnd("Per i pali di piccolo diametro in resina, iniettati in pressione, si farà riferimento alla teoria di "
             "Bustamante e Doix (1985) per la previsione del carico limite di progetto basando la caratterizzazione "
             "del terreno essenzialmente sui valori della pressione limite o dei risultati di prove in sito SPT");
    LineaFnd("L’espressione generale della capacità portante verticale del palo(Qult) è data dalla somma della "
             "portata limite di base (Qbase) e dalla portata limite per attrito laterale(Qlaterale):");
    RigaVuota();
    LineaFnd("Qult = Qbase + Qlaterale = 0.15* Qlaterale+ Qlaterale", false, 2);
    LineaFnd("dove");
    LineaFnd("\tQbase = 0.15* Qlaterale;");
    StampaRigaRtfTabulata("\tQlaterale=" + v::Rtf_Fs + "p" + v::Rtf_Ft + "*Ds*Ls*s");
    LineaFnd("con");
    StampaRigaRtfTabulata("\tDs= " + alfa + "D con " + alfa +
                          " coefficiente maggiorativo del diametro della perforazione funzione della tipologia di "
                          "terreno");
    LineaFnd("\tLs= lunghezza della zona iniettata;");
    LineaFnd("\ts= resistenza tangenziale all’interfaccia fra zona iniettata e terreno");
    if (pali.empty())
        return true;
    RigaVuota();
    LineaFnd("- Caratteristiche Pali iniettati -", true, 2);
    RigaVuota();
    LegendaFnd({"Palo\t\t: numero del palo;", "Tipologia\t: tipologia del palo;", "Profondità\t: profondità di prova;",
                "Nspt/Plim\t: valori rilevati dalla prova in sito"});
    StampaRigaRtfTabulata(alfa + "i\t\t: coefficiente maggiorativo del diametro della perforazione funzione della "
                                 "tipologia di terreno");
    LegendaFnd({"Tipo\t\t:indicazione del tipo di terreno e del tipo di iniezione (SG1, SG2, AL1, AL2, MC1, MC2, R1, "
                "R2)"});
    RigaVuota();
    ImpostaCarattereTabelle();
    {
        // The limit pressures are kept in daN/cm², as the type's editor takes them.
        TTabellaFnd t({1200, 1200, 1200, 1200, 1200, 1200},
                      {"Palo", "Tipologia", "Profondità [cm]", "Nspt/Plim [n°/ daN/cm²]", alfa + "i", "Tipo"}, true);
        static const char* const tipi[8] = {"SG1", "SG2", "AL1", "AL2", "MC1", "MC2", "R1", "R2"};
        std::vector<int32_t> stampate;
        for (const auto& [p, tp] : pali) {
            if (std::find(stampate.begin(), stampate.end(), p->NumTipo) != stampate.end())
                continue;
            stampate.push_back(p->NumTipo);
            bool primo = true;
            for (const auto& l : tp->ProveInSito) {
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? IntFnd(p->NumTipo) : "", NumFnd(l.Profondita),
                        NumFnd(l.Valore), NumFnd(l.Valore2), l.Tipo < 8 ? tipi[l.Tipo] : "-"});
                primo = false;
            }
        }
    }
    ImpostaCarattereTesto();
    return true;
}

void StampaVerificaPaliCarichiVerticali(const std::vector<const TPlintoFnd*>& v)
{
    TTabellaFnd t({650, 500, 1600, 700, 600, 600, 650, 600, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Qsd [t]", "Qb [t]", "Ql [t]", "Qu [t]", "Sq", "Esito"});
    for (const auto* p : v) {
        if (!p->QlimSldEseguita)
            continue;
        const bool ok = p->CodQlimSld == 0;
        if (!FiltroEsitoElemento(ok))
            continue;
        t.Riga({IntFnd(p->Numero), FiloPaloFnd(*p), DescrizioneTipologia(*p), NumFnd(p->QlimSld[0] / 1000.0),
                NumFnd(p->QlimSld[1] / 1000.0), NumFnd(p->QlimSld[2] / 1000.0), NumFnd(p->QlimSld[3] / 1000.0),
                CsFnd(p->QlimSld[4]), EsitoFnd(ok)});
        RiepilogoSicurezzaFondazioni().PaliSld.Aggiungi(p->QlimSld[4]);
    }
    if (!t.Aperta())
        LineaFnd("Nessun palo da riportare con l’esito richiesto.");
    t.Chiudi();
}

// The service stresses of the governing section of each pile.
void EsercizioPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> w, micro;
    for (const auto* p : v) {
        if (p->TipologiaPali == 1 && (p->SlePalo[0] || p->SlePalo[1] || p->SlePalo[2]))
            w.push_back(p);
        if (p->TipologiaPali != 1 && (p->SleMicro[0].Eseguita || p->SleMicro[1].Eseguita || p->SleMicro[2].Eseguita))
            micro.push_back(p);
    }
    if (w.empty() && micro.empty())
        return;
    RigaVuota();
    LineaFnd("- Verifiche Stati Limite di Esercizio -", true, 2);
    RigaVuota();
    LineaFnd("Stato Tensionale", true);
    RigaVuota();
    LegendaFnd({"Comb.\t\t: tipo di combinazione: caratteristica, frequente e quasi permanente;"});
    if (!w.empty())
        LegendaFnd({"Sez.\t\t: sezione di calcolo più sollecitata (profondità dalla testa del palo);",
                    "N, Mx, My\t: sollecitazioni di esercizio della sezione;"});
    if (!micro.empty())
        LegendaFnd({"Dcam, Scam\t: diametro e spessore della camicia del micropalo;",
                    "N, M\t\t: sollecitazioni di esercizio del micropalo;"});
    const std::string sg = vantor::Rtf_Fs + "s" + vantor::Rtf_Ft;
    StampaRigaRtfTabulata(sg + "c, " + sg + "s\t: tensioni di esercizio del calcestruzzo e dell’acciaio;");
    if (!micro.empty())
        StampaRigaRtfTabulata(sg + "s,min, " + sg + "s,max\t: tensioni minima e massima dell’acciaio della camicia;");
    StampaRigaRtfTabulata(sg + "c,lim, " + sg + "s,lim\t: tensioni limite della verifica (\"-\" dove la "
                               "combinazione non ne prevede);");
    LegendaFnd({"S\t\t: Coefficiente di sicurezza;", "Esito\t\t: V = Verificato, NV = Non Verificato;"});
    RigaVuota();
    // A limit of 0 is none: the combination has no limit of its own.
    auto limite = [](float l) { return l > 0 ? NumFnd(l) : std::string("-"); };
    auto gruppi = [](TTabellaRigaRel& r, std::initializer_list<std::tuple<int, int, const char*>> g) {
        r.Svuota();
        for (const auto& [a, b, t] : g) {
            r[static_cast<std::size_t>(a)] = t;
            r.Unisci(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
        }
        r.Scrivi(true, true);
        r.Svuota();
    };
    if (!w.empty()) {
        TTabellaFnd t({650, 600, 1200, 1000, 600, 850, 850, 850, 850, 850, 850, 850, 500, 500},
                      {"Plinto/Palo", "Filo", "Tipologia", "Comb.", "Sez. [cm]", "N [daN]", "Mx [daNm]", "My [daNm]",
                       "žsžc [daN/cm²]", "žsžs [daN/cm²]", "žsžc,lim [daN/cm²]", "žsžs,lim [daN/cm²]", "S", "Esito"},
                      true);
        bool testata = false, inferiori = false;
        for (const auto* p : w) {
            const bool inf = p->Inferiore && !c.ArmaturaUniforme;
            bool ok = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (p->SlePalo[k])
                    ok = ok && p->CodSleP[k] == 0 && CoeffSoddisfatto(p->CsSleP[k]) &&
                         (!inf || CoeffSoddisfatto(p->CsSlePInf[k]));
            if (!FiltroEsitoElemento(ok))
                continue;
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!p->SlePalo[k])
                    continue;
                if (!testata) {
                    t.Apri([&](TTabellaRigaRel& r) {
                        gruppi(r, {{0, 4, ""}, {5, 7, "Azioni Sollecitanti"}, {8, 9, "Tensioni"},
                                    {10, 11, "Tensioni Limite"}, {12, 13, ""}});
                    });
                    testata = true;
                }
                t.Riga({primo ? IntFnd(p->Numero) : "", primo ? FiloPaloFnd(*p) : "", primo ? DescrizioneTipologia(*p) : "",
                        NomeCombinazioneFnd(k), Num0Fnd(p->ZSle[k]), NumFnd(p->NSle[k]), NumFnd(p->MxSle[k] / 100.0),
                        NumFnd(p->MySle[k] / 100.0), NumFnd(p->SigmaCP[k]), NumFnd(p->SigmaSP[k]), limite(p->LimC[k]),
                        limite(p->LimS[k]), CsFnd(p->CsSleP[k]),
                        EsitoFnd(p->CodSleP[k] == 0 && CoeffSoddisfatto(p->CsSleP[k]))});
                // The lower stretch under the same combination and limits.
                if (inf) {
                    t.Riga({"", "", "", "", Num0Fnd(p->ZSleInf[k]), NumFnd(p->NSleInf[k]),
                            NumFnd(p->MxSleInf[k] / 100.0), NumFnd(p->MySleInf[k] / 100.0), NumFnd(p->SigmaCPInf[k]),
                            NumFnd(p->SigmaSPInf[k]), limite(p->LimC[k]), limite(p->LimS[k]), CsFnd(p->CsSlePInf[k]),
                            EsitoFnd(CoeffSoddisfatto(p->CsSlePInf[k]))});
                    inferiori = true;
                }
                primo = false;
            }
        }
        if (!t.Aperta())
            LineaFnd("Nessun palo da riportare con l’esito richiesto.");
        t.Chiudi();
        if (inferiori)
            LineaFnd("Le righe senza combinazione riportano il tratto inferiore del palo, armato con meno barre "
                     "longitudinali, sotto la combinazione della riga precedente.");
    }
    // The text size back for what follows, with or without the table above.
    ImpostaCarattereTesto();
    if (micro.empty())
        return;
    RigaVuota();
    TTabellaFnd t({650, 600, 1200, 1000, 600, 600, 850, 850, 850, 850, 850, 850, 850, 500, 500},
                  {"Plinto/Palo", "Filo", "Tipologia", "Comb.", "Dcam [mm]", "Scam [mm]", "N [daN]", "M [daNm]",
                   "žsžc [daN/cm²]", "žsžs,min [daN/cm²]", "žsžs,max [daN/cm²]", "žsžc,lim [daN/cm²]",
                   "žsžs,lim [daN/cm²]", "S", "Esito"},
                  true);
    bool testata = false;
    for (const auto* p : micro) {
        bool ok = true;
        for (const auto& q : p->SleMicro)
            if (q.Eseguita)
                ok = ok && q.Cod == 0 && CoeffSoddisfatto(q.Cs);
        if (!FiltroEsitoElemento(ok))
            continue;
        bool primo = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& q = p->SleMicro[k];
            if (!q.Eseguita)
                continue;
            if (!testata) {
                t.Apri([&](TTabellaRigaRel& r) {
                    gruppi(r, {{0, 5, ""}, {6, 7, "Azioni Sollecitanti"}, {8, 10, "Tensioni"},
                                {11, 12, "Tensioni Limite"}, {13, 14, ""}});
                });
                testata = true;
            }
            t.Riga({primo ? IntFnd(p->Numero) : "", primo ? FiloPaloFnd(*p) : "", primo ? DescrizioneTipologia(*p) : "",
                    NomeCombinazioneFnd(k), Num0Fnd(p->DCamicia), Num0Fnd(q.Spessore), NumFnd(q.N),
                    NumFnd(q.M / 100.0), NumFnd(q.SigmaC), NumFnd(q.SigmaSMin), NumFnd(q.SigmaSMax), limite(q.LimC),
                    limite(q.LimS), CsFnd(q.Cs), EsitoFnd(q.Cod == 0 && CoeffSoddisfatto(q.Cs))});
            primo = false;
        }
    }
    (void)c;
    if (!t.Aperta())
        LineaFnd("Nessun micropalo da riportare con l’esito richiesto.");
    t.Chiudi();
}

} // namespace

void StampaTeoriaPali()
{
    namespace v = vantor;
    const std::string fs = v::Rtf_Fs, ft = v::Rtf_Ft, a1 = v::Rtf_A1, a0 = v::Rtf_A0, p1 = v::Rtf_P1, p0 = v::Rtf_P0;
    auto gr = [&](const char* l) { return fs + l + ft; };
    auto testo = [](const std::string& t) { StampaRigaFormattata(t, false, 3); };
    auto aperto = [](const std::string& t) { StampaTestoFormattato(t, false, 3); };
    auto centrato = [](const std::string& t) { StampaRigaFormattata(t, false, 2); };
    auto titolo = [](const std::string& t, bool corsivo) {
        StampaRigaFormattata(t, true, 3, corsivo);
        v::StampaBold = v::StampaItalic = false;
    };
    auto formula = [](const std::string& t) {
        v::StampaAlign = 2;
        StampaRigaRtfTabulata(t);
        v::StampaAlign = 3;
    };
    auto rtf = [](const std::string& t) { StampaRigaRtfTabulata(t); };
    auto vuota = [] { v::StampaCr3(""); };

    const uint8_t codice = checkdata::PreferenzeVerifiche().Plinti.b[FndPref::Slu_TipoCalcolo];
    const int metodo = codice <= 5 ? codice : 0;
    static const char* const nomi[6] = {"Bowles",   "Kerisel - Caqout",  "Terzaghi",
                                        "Lancellotta", "Meyerhof - (Qc)", "Meyerhof - (Nspt)"};
    const std::string nome = nomi[metodo];

    testo("Per ogni plinto su pali, viene progettato il palo piu sollecitato combinando le azioni trasmesse dalla "
          "sovrastruttura.");
    testo("Viene determinata la lunghezza critica Lc tenendo in conto le proprietà meccaniche del terreno di "
          "fondazione con la relazione:");
    vuota();
    formula("Lc = D[Ecls/Gt(1 + 0.75 · " + gr("n") + "t)]" + a1 + "2/7" + a0);
    vuota();
    testo("dove:");
    testo("  D\t= diametro palo;");
    testo("  Ecls\t= modulo elastico del calcestruzzo;");
    testo("  Gt\t= modulo di taglio del terreno;");
    rtf(fs + "  n" + ft + "t\t= coefficiente di poisson del terreno;");
    vuota();
    testo("Il calcolo delle sollecitazioni lungo il palo, viene eseguito facendo riferimento ad un modello di suolo "
          "alla Winkler:");
    testo("si determina il valore della lunghezza caratteristica:");
    vuota();
    formula(gr("l") + " = [(4 · Ecls · J) / (Kh · D)]" + a1 + "1/4" + a0);
    vuota();
    testo("dove:");
    testo("  D\t= diametro palo;");
    testo("  Kh\t= modulo d reazione orizzontale del terreno;");
    rtf("  Ecls · J\t= Ecls · " + fs + "  p" + ft + " · D" + a1 + "4" + a0 + " / 64");
    vuota();
    aperto("dall’equazione differenziale della linea elastica, in funzione della profondità, si determina "
           "l’andamento delle sollecitazioni e degli spostamenti ");
    testo("con la profondità.");
    aperto("La verifica dell’instabilità del palo immerso nel terreno, assimilato ad un solido elastico viene eseguita "
           "calcolando il carico critico ");
    testo("del palo con la relazione di Timoshenko e Gere:");
    vuota();
    formula("Pk = 2 · (Kh · Dp · Ea · Jp)" + a1 + "0.5" + a0);
    vuota();
    testo("dove:");
    testo("  Pk\t: carico critico palo;");
    testo("  Kh\t: modulo di reazione orizzontale del terreno;");
    testo("  Dp\t: diametro del palo;");
    testo("  Ea\t: modulo elastico dell’acciaio d’armatura;");
    testo("  Jp\t: momento d’inerzia della sezione omogeneizzata del palo; ");
    vuota();
    testo("Il carico limite orizzontale Hlim nel caso di terreni coesivi viene assunto pari a :");
    vuota();
    centrato("Hlim = 9 · Cu · D · (L - 1.5D)");
    vuota();
    testo("dove:");
    testo("  Cu\t= resistenza a taglio del terreno;");
    testo("  D\t= Diametro del palo;");
    testo("  L \t= lunghezza del palo;");
    vuota();
    testo("Nel caso di terreno incoerente il carico limite può essere ottenuto dalla seguente relazione:");
    vuota();
    formula("Hlim = 1.5 · Kp · " + gr("s") + "´ vo · D · L");
    vuota();
    testo("dove:");
    testo("  Kp\t= coefficiente di spinta passivo del terreno;");
    rtf(fs + "  s" + ft + "´vo\t= tensione efficace del terreno;");
    testo("  D\t= Diametro del palo;");
    testo("  L \t= lunghezza del palo ;");
    vuota();
    aperto("L’espressione generale della capacità portante verticale del palo(Qult) è data dalla somma della portata "
           "limite di base (Qbase) e ");
    testo("dalla portata limite per attrito laterale(Qlaterale) meno il peso proprio del palo (Wpalo):");
    vuota();
    centrato("Qult = Qbase + Qlaterale - Wpalo");
    vuota();
    testo("La teoria utilizzata per il calcolo della portata è stata quella di " + nome);
    vuota();
    titolo(" - Teoria di " + nome, false);
    const std::string intro = "La portata di base e quella laterale del singolo palo vengono calcolate con le "
                              "espressioni seguenti:";
    switch (metodo) {
    case 0:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        centrato("Qbase = (Qu · Nq · Sq · Dq + c · Nc) · Ab");
        vuota();
        testo("dove:");
        testo("  Ab\t= area della superficie di base del palo;");
        testo("  Qu\t= pressione geostatica raggiunta dalla punta del palo;");
        testo("  Nc, Nq\t= fattori di capacità portante, funzione del diametro del palo (Nc =7÷9);");
        testo("  Dq, Sq\t= fattori correttivi;");
        testo("  c\t= coesione dello strato alla punta.");
        vuota();
        rtf("  Nq\t= e" + fs + a1 + "p" + ft + "· tan(" + gr("j") + ")" + a0 + " · tan²(45 + " + gr("j") + " / 2);");
        rtf("  Sq\t= 1 + tan(" + gr("j") + ");");
        rtf("  Dq\t= 1 + 2tan(" + gr("j") + ") · (1 - sin(" + gr("j") + "))² · tan" + a1 + "-1" + a0 + "(Lp / D);");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        rtf("Qlaterale = " + gr("S") + "Al · fj");
        rtf("fi = " + gr("a") + " · c + qi · ko · tan(" + gr("d") + ");");
        vuota();
        testo("dove:");
        testo("  Al\t= superficie laterale del palo;");
        testo("  c\t= coesione;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente d’adesione o di mobilitazione dell’attrito laterale, funzione della "
                             "coesione non drenata (" +
            gr("a") + "= 0.4 ÷ 0.9);");
        testo("  ko\t= coefficiente di spinta orizzontale;");
        testo("  ql\t= pressione geostatica alla profondità della punta (data dal peso di volume naturale del "
              "terreno);");
        rtf(fs + "  d" + ft + "\t\t= angolo dell’attrito efficace dipendente dell’angolo di attrito " + gr("j"));
        break;
    case 1:
        vuota();
        testo(intro);
        testo("Nel caso di terreni coerenti la portanza laterale assume la forma:");
        vuota();
        formula("Qf = (" + gr("p") + " · d · " + gr("g") + " · " + gr("D") + "H · z) · (k1 · tan" + fs + " j" + ft + ");");
        vuota();
        StampaTestoRtf("dove k1 · tan" + gr("j") + " è un parametro che dipende dall’angolo del terreno è il suo valore "
                       "varia da 0.186 ÷ 5.90. Mentre per le sabbie e le ");
        StampaTestoRtf("ghiaie si usa la relazione di Dörr, in cui il coefficiente di attrito tra  terreno e palo è "
                       "indicato con la lettera f funzione di " +
                       gr("j") + " e varia ");
        testo("da 0.3 ÷ 0.6;");
        vuota();
        testo("La portata di base viene valutata con la relazione:");
        vuota();
        v::StampaAlign = 2;
        StampaTestoRtf("Qb = Ab · [(c · Nc) + (" + gr("g") + " · H · Nq)]");
        v::StampaAlign = 3;
        vuota();
        aperto("in cui c è la coesione e per i pali Nc ,varia tra 7,00 ÷ 9,50, vengono distinti per pali trivellati "
               "valori di Nq = 1 ÷ 65 e per pali ");
        rtf("infissi Nq = 1 ÷ 355 in funzione dell’angolo " + gr("j") + ".");
        break;
    case 2:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        formula("Qbase = [1.2 · c · Nc + " + gr("g") + " · Lp · Nq + 0.3 · " + gr("g") + " · Dp · N" + gr("g") +
                "] · Ap");
        vuota();
        testo("dove:");
        testo("  Ap\t\t= area della superficie di base del palo;");
        rtf("  Nc,Nq,N" + gr("g") + "\t= fattori di capacità portante in funzione dell’angolo " + gr("j") + ";");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        formula("Qlaterale = Al · fs = (" + gr("a") + " · su) · Al");
        vuota();
        testo("dove:");
        testo("  Al\t= area della superficie laterale del palo;");
        testo("  fs\t= è il valore medio a rottura dell’attrito e dell’aderenza per unità di superficie di contatto "
              "tra pareti laterali del palo e");
        testo("\t    terreno;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente funzione del tipo di terreno e dalle modalità esecutive del palo, "
                             "variabile da 0.45 ÷ 0.52, si assume pari");
        testo("\t    a 0.47;");
        testo("  su\t= resistenza a taglio non drenata;");
        break;
    case 3:
        vuota();
        testo(intro);
        vuota();
        titolo(" - Portata di Base -", true);
        vuota();
        formula("Qbase = (su · Nc + " + gr("sn") + "0) · Ab");
        vuota();
        testo("dove:");
        testo("  Ap\t= area della superficie di base del palo;  ");
        rtf(fs + "  sn" + ft + "0\t= tensione verticale agente alla quota raggiunta dalla punta del palo;");
        testo("  Nc\t= fattore di capacità portante (Nc = 9);");
        vuota();
        titolo(" - Portata per attrito laterale -", true);
        vuota();
        formula("Qlaterale = As · fs = (" + gr("a") + " · su) · As");
        vuota();
        testo("dove:");
        testo("  As\t= area della superficie laterale del palo;");
        testo("  fs\t=  valore medio dell’aderenza palo;");
        rtf(fs + "  a" + ft + "\t\t= coefficiente empirico dipendente dal tipo di terreno e dalle modalità esecutive "
                             "del palo;");
        testo("  su\t= resistenza a taglio non drenata");
        break;
    default: {
        // Meyerhof's correlations with the in-situ tests.
        aperto("Il carico limite di un palo viene valutato correlando i risultati di prove in sito con la portanza ");
        aperto("laterale e di punta del palo stesso. Le relazioni proposte da Meyerhof, valide per la stima della ");
        rtf("Q" + p1 + "laterale" + p0 + " e della Q" + p1 + "punta" + p0 + "dei pali infissi, sono le seguenti:");
        vuota();
        const int corpo = v::StampaCharSize;
        auto sigma = [&](auto scrivi) {
            v::StampaCharSize = 18;
            scrivi(gr("S"));
            v::StampaCharSize = 10;
        };
        if (metodo == 5) {
            StampaTestoRtf("Q" + p1 + "laterale" + p0 + "\t(t) = ");
            sigma([](const std::string& t) { StampaTestoRtf(t); });
            StampaTestoRtf("(Q" + p1 + "lat" + p0 + ") = ");
            sigma([](const std::string& t) { StampaTestoRtf(t); });
            rtf("(0.2 • A" + p1 + "lat" + p0 + " • Nspt)");
            vuota();
            rtf("Q" + p1 + "punta" + p0 + "\t(t) = 40 • A" + p1 + "base" + p0 + " • Nspt" + p1 + "punta" + p0);
            vuota();
            rtf("Dove: \tA" + p1 + "lat" + p0 + "\t= area laterale del palo dello strato di terreno in m².");
            rtf("\tA" + p1 + "base" + p0 + "\t= area di base del palo dello strato di terreno in m².");
            rtf("\tNspt\t= numero di colpi medio nello strato.");
        } else {
            v::StampaGen3("Q" + p1 + "laterale" + p0 + "\t(t) = ");
            sigma([](const std::string& t) { v::StampaGen3(t); });
            v::StampaGenCr3("(Q" + p1 + "lat" + p0 + ")");
            vuota();
            v::StampaCr3("dove si ha per il valore della portanza laterale dello strato:");
            vuota();
            v::StampaGenCr3("\tQ" + p1 + "lat" + p0 + "= • A" + p1 + "lat" + p0 + " • f" + p1 + "s" + p0 +
                            "\tvalida per terreni coesivi;");
            vuota();
            v::StampaGenCr3("\tQ" + p1 + "lat" + p0 + "= 2 • A" + p1 + "lat" + p0 + " • f" + p1 + "s" + p0 +
                            "\tvalida per terreni incoerenti;");
            vuota();
            v::StampaGenCr3("Q" + p1 + "punta" + p0 + "(t) = A" + p1 + "base" + p0 + " • f" + p1 + "s" + p0 + p1 +
                            "punta" + p0);
            vuota();
            v::StampaGenCr3("Dove: \tA" + p1 + "lat" + p0 + "\t= area laterale del palo dello strato di terreno in m².");
            v::StampaGenCr3("\tA" + p1 + "base" + p0 + "\t= area di base del palo dello strato di terreno in m².");
            v::StampaGenCr3("\tf" + p1 + "s" + p0 + "\t= stima della resistenza laterale unitaria media (De Beer): ");
            v::StampaGenCr3("\t\t   f" + p1 + "s" + p0 + " = qc / 200 se qc " + fs + "³" + ft + " 20 MPa");
            v::StampaGenCr3("\t\t   f" + p1 + "s" + p0 + " = qc / 150 se qc < 20 MPa");
            v::StampaGenCr3("\tqc\t= resistenza di punta media nello strato.");
        }
        v::StampaCharSize = corpo;
        break;
    }
    }
    vuota();
}

// The value of a section's envelope that governs: the one of larger
// magnitude, the largest when they are equal.
std::pair<float, int> GovernanteLungoPaloFnd(const checks::TAzioniLungoPaloGruppo::TEstremo& e)
{
    return std::fabs(e.min) > std::fabs(e.max) ? std::pair{e.min, e.combMin} : std::pair{e.max, e.combMax};
}

// One table of the actions and displacements along the most stressed pile
// for a group of the record: per section the action of largest magnitude
// of each component with its combination, the displacements and rotations
// of largest magnitude. A pile whose record kept no actions of the group
// is named below the table.
void TabellaAzioniLungoPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v, int gruppo,
                               const std::string& titolo)
{
    const auto g = static_cast<std::size_t>(gruppo - 1);
    const int famiglia = checks::FamigliaDaGruppoLungoPalo(gruppo);
    std::vector<std::string> senza;
    ImpostaCarattereTabelle();
    const bool danno = gruppo >= 6;
    const std::vector<int> larg = danno ? std::vector<int>{1000, 1000, 600, 1200, 1000, 1000, 1000, 1000, 1000, 1000,
                                                           1000, 1000, 1000}
                                        : std::vector<int>{650, 600, 1200, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                           1000, 1000, 1000};
    const int nc = static_cast<int>(larg.size());
    TTabellaRigaRel tb(ColonneRel(larg), StileFnd);
    auto riga = [&](const std::vector<std::string>& celle, bool intest) {
        tb.Svuota();
        for (std::size_t k = 0; k < celle.size() && k < larg.size(); ++k)
            tb[k] = celle[k];
        if (!intest)
            AdattaCelleAColonneFnd(tb, larg);
        tb.Scrivi(intest);
    };
    for (const auto* p : v) {
        // A family the run did not have for this plinth: nothing to list.
        if (famiglia >= 0 && p->Azioni[static_cast<std::size_t>(famiglia)].conteggio == 0 && !p->Lungo[g].tenuto)
            continue;
        if (!p->Lungo[g].tenuto) {
            senza.push_back(IntFnd(p->Numero));
            continue;
        }
        if (!tb.Aperta()) {
            tb.Apri();
            RigaTitoloAzioniFnd(tb, nc, titolo);
            riga({"Plinto/Palo", "Filo", "Tipologia", "Sez.", "N [daN] (C)", "Mxz [daNm] (C)", "Myz [daNm] (C)",
                  "Tx [daN] (C)", "Ty [daN] (C)", "Spost. X [cm]", "Spost. Y [cm]", "Rot. X [rad]", "Rot. Y [rad]"},
                 true);
        }
        bool prima = true;
        for (const auto& sz : p->Lungo[g].sezioni) {
            std::vector<std::string> r = {prima ? IntFnd(p->Numero) : "", prima ? FiloPaloFnd(*p) : "",
                                          prima ? DescrizioneTipologia(*p) : "", SenzaSegnoZeroRel(FormatoRel("%1.0f", sz.z))};
            for (std::size_t q = 0; q < 5; ++q) {
                const auto [val, comb] = GovernanteLungoPaloFnd(sz.v[q]);
                const double d = (q == 1 || q == 2) ? 100.0 : 1.0;   // moments in daN·m
                r.push_back(SenzaSegnoZeroRel(FormatoRel("%1.0f", val / d)) + FormatoRel("(%d)", comb));
            }
            for (std::size_t q = 5; q < 9; ++q)
                r.push_back(FormatoRel("%1.4f", GovernanteLungoPaloFnd(sz.v[q]).first + 0.0));
            riga(r, false);
            prima = false;
        }
    }
    if (tb.Aperta())
        tb.Chiudi();
    ImpostaCarattereTesto();
    if (!senza.empty()) {
        std::string l;
        for (const auto& x : senza)
            l += (l.empty() ? "" : ", ") + x;
        LineaFnd(titolo + ": azioni lungo il palo non riportate nei risultati delle verifiche (verifica eseguita "
                          "con una versione precedente del programma o sezione del palo non progettata) per i "
                          "plinti n° " + l + ".");
    }
    RigaVuota();
}

// " - Azioni sul palo e spostamenti del palo -": the legend, then a table
// per group: A1, A2, damage limit A1 and A2, characteristic, frequent,
// quasi-permanent.
void AzioniLungoPaliFnd(const TContestoFnd& c, const std::vector<const TPlintoFnd*>& v)
{
    std::vector<const TPlintoFnd*> pali;
    for (const auto* p : v)
        if (p->TipologiaPali == 1 || p->TipologiaPali == 2)   // bored and driven piles, micropiles
            pali.push_back(p);
    if (pali.empty())
        return;
    RigaVuota();
    LineaFnd("- Azioni sul palo e spostamenti del palo -", true, 2);
    RigaVuota();
    LegendaFnd({"Plinto/Palo\t: numero del plinto o del palo;", "Tipologia\t: tipologia del plinto;",
                "Sez.\t\t: sezioni alle diverse profondità di calcolo;",
                "N\t\t: Sforzo Normale nella sezione considerata;",
                "Mxz\t\t: Momento Flettente X-Z nella sezione considerata;",
                "Myz\t\t: Momento Flettente Y-Z nella sezione considerata;",
                "Tx\t\t: Taglio X-Z nella sezione considerata;", "Ty\t\t: Taglio Y-Z nella sezione considerata;",
                "C\t\t: combinazione di appartenenza del valore considerato;",
                "Spost. X\t\t: spostamento max lungo X;", "Spost. Y\t\t: spostamento max lungo Y;",
                "Rot. X\t\t: rotazione max lungo X;", "Rot. Y\t\t: rotazione max lungo Y;"});
    RigaVuota();
    LineaFnd("Per ogni sezione si riporta il valore di modulo massimo tra le combinazioni del gruppo, con il "
             "proprio segno.");
    RigaVuota();
    const bool solo2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    TabellaAzioniLungoPaliFnd(c, pali, 1,
                              c.Normativa == vantor::TNormativa::Eurocodici ? "Stato Limite Ultimo - A1" : "Stato Limite Salvaguardia della Vita - A1");
    if ((c.Normativa == vantor::TNormativa::DM2008 && !solo2) || c.Normativa == vantor::TNormativa::Eurocodici)
        TabellaAzioniLungoPaliFnd(c, pali, 5,
                                  c.Normativa == vantor::TNormativa::Eurocodici ? "Stato Limite Ultimo - A2"
                                                   : "Stato Limite Salvaguardia della Vita - A2");
    if (c.SldRichiesto) {
        TabellaAzioniLungoPaliFnd(c, pali, 6, "Stato Limite di Danno - A1");
        if (!solo2)
            TabellaAzioniLungoPaliFnd(c, pali, 7, "Stato Limite di Danno - A2");
    }
    TabellaAzioniLungoPaliFnd(c, pali, 2, "Stato Limite di Esercizio - Combinazione Caratteristica");
    TabellaAzioniLungoPaliFnd(c, pali, 3, "Stato Limite di Esercizio - Combinazione Frequente");
    TabellaAzioniLungoPaliFnd(c, pali, 4, "Stato Limite di Esercizio - Combinazione Quasi Permanente");
}

void StampaPaliIniettati(const nubrel::TInputMovra& m)
{
    TContestoFnd c(m);
    if (MotivoRecordPlintiFnd(m, &c.Plinti).empty())
        PaliIniettatiFnd(c);
}

void StampaVerificaPali(const nubrel::TInputMovra& m)
{
    auto& e = RiepilogoSicurezzaFondazioni();
    e.Pali = e.PaliOrizz = e.PaliSld = {};
    StampaTitoloParagrafoNumerato(3, " Verifica Pali di Fondazione.");
    ImpostaCarattereTesto();
    TContestoFnd c(m);
    const std::string motivo = MotivoRecordPlintiFnd(m, &c.Plinti);
    if (!motivo.empty()) {
        ParagrafoNonVerificato(198, motivo);
        return;
    }
    LineaFnd("Per ogni plinto su pali e per ogni palo singolo si riportano il progetto e la verifica del palo più "
             "sollecitato: il carico limite verticale e orizzontale, l’instabilità, la pressoflessione e il taglio "
             "della sezione, la resistenza a compressione del calcestruzzo e le tensioni di esercizio.");
    RigaVuota();
    const auto tutti = c.Scegli([](const TPlintoFnd& p) { return p.Fondazione(); });
    if (tutti.empty()) {
        ParagrafoNonVerificato(198, "Verifiche dei pali non eseguite: nessun palo ne riporta i risultati.");
        return;
    }
    std::vector<const TPlintoFnd*> v;   // the injected ones have their own data only
    for (const auto* p : tutti)
        if (!c.Iniettato(*p))
            v.push_back(p);
    StampaTeoriaPali();
    RigaVuota();
    if (PaliIniettatiFnd(c))
        RigaVuota();
    LineaFnd("Progetto e Verifica palo più sollecitato", true);
    RigaVuota();
    CaratteristichePaliFnd(c, tutti);
    if (c.ForzeCinematiche)
        AzioniCinematichePaliFnd(c, v);
    ImpostaCarattereTesto();
    AzioniLungoPaliFnd(c, v);
    LineaFnd(c.Slv ? "- Verifiche Stati Limite Salvaguardia della Vita -" : "- Verifiche Stati Limite Ultimi -",
             true, 2);
    RigaVuota();
    LineaFnd("Verifica a Carico Limite", true);
    RigaVuota();
    StampaVerificaPaliCarichi(c, v);
    InstabilitaPaliFnd(v);
    PressoflessionePaliFnd(c, v, false);
    TaglioPaliFnd(v);
    CompressionePaliFnd(tutti, false);
    const auto& pr = checkdata::PreferenzeVerifiche();
    bool qlimSld = false, compSld = false;
    for (const auto* p : tutti) {
        qlimSld = qlimSld || p->QlimSldEseguita;
        compSld = compSld || p->CompressioneSld.Eseguita;
    }
    const bool capSld = pr.Varie.Esegui_Verifica_capacita_portante_Sld;
    if (capSld || c.SldRichiesto) {
        RigaVuota();
        LineaFnd("- Verifiche Stati Limite di Danno -", true, 2);
        RigaVuota();
    }
    if (c.SldRichiesto) {
        PressoflessionePaliFnd(c, v, true);
        if (compSld)
            CompressionePaliFnd(tutti, true);
    }
    if (capSld || (c.SldRichiesto && qlimSld)) {
        RigaVuota();
        LineaFnd("Verifica a Carico Limite", true);
        RigaVuota();
        if (qlimSld)
            StampaVerificaPaliCarichiVerticali(tutti);
        else
            LineaFnd("Verifica SLD a carico limite dei pali non eseguita: nessun palo ne riporta i risultati.", true);
    }
    EsercizioPaliFnd(c, v);
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report
