// The rows of a composite steel-concrete column: the section's resistances
// and slenderness, then every action the check stored (the governing one
// first) with its demands, resistances and the factor of each check.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/quarnet/Grufo_tipi.h"

namespace checks {

namespace {

std::string TestoComposta(int32_t codice)
{
    if (codice == 0)
        return {};
    const std::string t = TestoEsitoColonnaComposta(codice);
    return t.empty() ? "Codice di verifica " + std::to_string(codice) : t;
}

// A factor row of an action, under the rule every window shares.
int RigaSComposta(TRisultatiElemento& r, int padre, const char* didascalia, double s, const std::string& msg)
{
    return AggiungiRigaFattore(r, padre, didascalia, s, msg, "%9.2f");
}

// The head and foot plates: the record's slots for the concrete's resisting
// moments under a plate and the plate's moments about the two axes (N·mm).
// Our composite check does not check the plates (it has neither their
// sizes nor a rule for them) and leaves the slots empty: the window says
// so, never a pass. Slots some writer filled are shown as figures, without
// a mark the record does not hold.
void RighePiastreComposta(TRisultatiElemento& r, int padre, const quarnet::TGRUFO_verifCOL& o)
{
    const quarnet::TGRUFO_Piastra vuota{};
    if (o.PiastraTesta == vuota && o.PiastraPiede == vuota) {
        r.Aggiungi(padre, "Piastre", "Non eseguita", EsitoRigaSemplice,
                   "La verifica della colonna composta non comprende le piastre di testa e di piede: "
                   "verificarle a parte.");
        return;
    }
    const int g = r.Aggiungi(padre, "Piastre");
    auto kNm = [](float v) { return FormatoNumeroRisultato("%11.2f", static_cast<double>(v) / 1.0e6); };
    for (const auto& [nome, p] : {std::pair{"Testa", &o.PiastraTesta}, std::pair{"Piede", &o.PiastraPiede}}) {
        const int gp = r.Aggiungi(g, nome);
        r.Aggiungi(gp, "Mpl,Rd13 cls [KNm]", kNm(p->CLS_MxRd));
        r.Aggiungi(gp, "M13 piastra [KNm]", kNm(p->Mx));
        r.Aggiungi(gp, "Mpl,Rd12 cls [KNm]", kNm(p->CLS_MyRd));
        r.Aggiungi(gp, "M12 piastra [KNm]", kNm(p->My));
    }
}

} // namespace

TRisultatiElemento RisultatiColonnaComposta(const checkdata::TColonna& c, const TNormaRisultati& n)
{
    TRisultatiElemento r;
    r.Titolo = "Pilastro composto";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    // Its ends by storey and fixed line, its section type and its height,
    // as the concrete column's window gives them.
    r.Aggiungi(dati, "Testa", "P=" + std::to_string(c.PNt) + " F=" + std::to_string(c.Nt));
    r.Aggiungi(dati, "Piede", "P=" + std::to_string(c.PNp) + " F=" + std::to_string(c.Np));
    r.Aggiungi(dati, "Tipo sezione", std::to_string(c.Tipologia));
    r.Aggiungi(dati, "Altezza [cm]", std::to_string(std::lround(c.Luce)));
    if (c.EsitoVerifica == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    auto o = std::make_unique<quarnet::TGRUFO_verifCOL>();
    try {
        c.Mat_CA.CopiaSu_TGRUFO_verifCOL(*o);
    } catch (const std::exception&) {
        r.Aggiungi(-1, "Esito", "Non leggibile", 1,
                   "Risultato della colonna composta danneggiato (numero di azioni fuori campo): eseguire di "
                   "nuovo le verifiche.");
        return r;
    }
    if (!o->VerCOLEffettuate) {
        r.Aggiungi(-1, "Esito", c.EsitoVerifica == checkdata::EV_OK ? "Verificato" : "Non verificato",
                   c.EsitoVerifica == checkdata::EV_OK ? 0 : 1,
                   "Il risultato non conserva le verifiche della colonna composta.");
        return r;
    }
    auto car = [&](int i) { return static_cast<double>(o->CAR.Get<float>(4 * static_cast<std::size_t>(i))); };
    const int gs = r.Aggiungi(-1, "Sezione");
    r.Aggiungi(gs, "NplRd [daN]", FormatoNumeroRisultato("%11.0f", car(0)));
    r.Aggiungi(gs, "NplRk [daN]", FormatoNumeroRisultato("%11.0f", car(1)));
    r.Aggiungi(gs, "EIx [daNcm²]", FormatoNumeroRisultato("%.4e", car(2)));
    r.Aggiungi(gs, "EIy [daNcm²]", FormatoNumeroRisultato("%.4e", car(3)));
    r.Aggiungi(gs, "Ncr,x [daN]", FormatoNumeroRisultato("%11.0f", car(4)));
    r.Aggiungi(gs, "Ncr,y [daN]", FormatoNumeroRisultato("%11.0f", car(5)));
    // The simplified method holds for a relative slenderness up to 2.0
    // (EN 1994-1-1 6.7.3.1(1)) and a steel contribution from 0.2 to 0.9
    // (6.7.1(4)): each figure is marked against its limit as printed.
    for (int k : {6, 7}) {
        const bool ok = EsitoCoefSic("%7.4f", car(k), "<=", 2.0);
        r.Aggiungi(gs, k == 6 ? "λx" : "λy", FormatoNumeroRisultato("%7.4f", car(k)), ok ? 0 : 1,
                   ok ? std::string() : "Snellezza adimensionale oltre il limite 2.0 (EN 1994-1-1 §6.7.3.1(1)).");
    }
    // The buckling curve's imperfection factor and, per axis, the
    // reduction factor and the buckling resistance χ·NplRd it gives
    // (EN 1994-1-1 6.7.3.5 (2)); the action's compression factor takes the
    // weaker axis.
    r.Aggiungi(gs, "Fattore di imperfezione", FormatoNumeroRisultato("%7.2f", car(16)));
    r.Aggiungi(gs, "χx", FormatoNumeroRisultato("%7.4f", car(8)));
    r.Aggiungi(gs, "χy", FormatoNumeroRisultato("%7.4f", car(9)));
    r.Aggiungi(gs, "Nb,Rd,x [daN]", FormatoNumeroRisultato("%11.0f", car(8) * car(0)));
    r.Aggiungi(gs, "Nb,Rd,y [daN]", FormatoNumeroRisultato("%11.0f", car(9) * car(0)));
    {
        const bool ok = o->CdErr != CC_Contributo && EsitoCoefSic("%7.4f", car(10), ">=", 0.2) &&
                        EsitoCoefSic("%7.4f", car(10), "<=", 0.9);
        r.Aggiungi(gs, "δ (contributo dell'acciaio)", FormatoNumeroRisultato("%7.4f", car(10)), ok ? 0 : 1,
                   ok ? std::string() : TestoComposta(CC_Contributo));
    }
    {
        // The section's depth over its width, which the simplified method
        // bounds (EN 1994-1-1 6.7.3.1): from the section the check read,
        // the record's outcome where it judged it.
        double k = std::nan("");
        TProgettoComposta barre;
        TCopriferroProfiloComposta profilo;
        auto g = std::make_unique<quarnet::TGRUFO>();
        std::memcpy(g->data(), c.Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
        try {
            TSezioneComposta sez;
            std::vector<TAzioneComposta> az;
            SezioneCompostaDaRecord(*g, sez, az);
            k = RapportoSezioneComposta(sez);
            barre = ProgettoColonnaComposta(sez);
            profilo = CopriferroProfiloComposta(sez);
        } catch (const std::exception&) {
        }
        // Bars above 6 % of the concrete: the area the check counted, and why.
        if (barre.NonConsiderate)
            r.Aggiungi(gs, "Barre longitudinali", "non considerate nel calcolo", EsitoRigaSemplice,
                       "Armatura As = " + FormatoNumeroRisultato("%.2f", barre.As / 100) +
                           " cm² disposta ma esclusa dalla resistenza della sezione: soggetta ai soli dettagli "
                           "costruttivi (EN 1994-1-1 §6.7.5.2(4)).");
        else if (barre.QuotaBarre < 1 && barre.Ac > 0)
            r.Aggiungi(gs, "As in calcolo [cm²]", FormatoNumeroRisultato("%7.2f", barre.AsCalcolo / 100),
                       EsitoRigaSemplice,
                       "Armatura As = " + FormatoNumeroRisultato("%.2f", barre.As / 100) + " cm², " +
                           FormatoNumeroRisultato("%.2f", 100 * barre.As / barre.Ac) +
                           "% dell'area di calcestruzzo: nel calcolo si considera As = 0.06 Ac (EN 1994-1-1 "
                           "§6.7.3.1(3)), le barre eccedenti non sono considerate.");
        // The least bars of a section cast round a profile, as the check
        // held them (none for a filled tube or a section without bars).
        if (const auto am = ArmaturaMinimaColonnaMista(*g); am.Controllata)
            r.Aggiungi(gs, "Percentuale di armatura [%]", FormatoNumeroRisultato("%7.3f", 100 * am.Rapporto),
                       am.Rispettata ? EsitoRigaSuperata : EsitoRigaFallita,
                       am.Rispettata ? "Armatura longitudinale As = " + FormatoNumeroRisultato("%.2f", am.As / 100) +
                                           " cm², non minore del minimo 0.3% dell'area di calcestruzzo (EN 1994-1-1 "
                                           "§6.7.5.2(1))."
                                     : TestoArmaturaMinimaComposta(am) + ": verifica non soddisfatta.");
        // The detailing of those bars, and the links the column needs.
        if (const auto da = DettagliArmaturaColonnaMista(*g); da.Controllata) {
            const std::string perche = TestoDettagliArmaturaComposta(da) + ": verifica non soddisfatta.";
            if (da.SenzaBarre)
                r.Aggiungi(gs, "Barre longitudinali", "nessuna", EsitoRigaFallita, perche);
            else {
                if (!da.DiametroRispettato)
                    r.Aggiungi(gs, "Diametro delle barre [mm]", FormatoNumeroRisultato("%7.0f", da.Diametro),
                               EsitoRigaFallita, perche);
                if (da.Interferro > 0)
                    r.Aggiungi(gs, "Distanza netta fra le barre [mm]", FormatoNumeroRisultato("%7.1f", da.Interferro),
                               da.InterferroRispettato ? EsitoRigaSuperata : EsitoRigaFallita,
                               da.InterferroRispettato
                                   ? "Distanza netta fra le barre non minore di " +
                                         FormatoNumeroRisultato("%.0f", da.InterferroMinimo) +
                                         " mm (max(Ø, 20 mm), EN 1992-1-1 §8.2(2))."
                                   : perche);
                if (da.NonConsiderate)
                    r.Aggiungi(gs, "Interasse massimo delle barre [mm]", FormatoNumeroRisultato("%7.1f", da.Interasse),
                               da.InterasseRispettato ? EsitoRigaSuperata : EsitoRigaFallita,
                               da.InterasseRispettato ? "Barre non considerate nel calcolo a interasse non maggiore di "
                                                        "250 mm (EN 1994-1-1 §6.7.5.2(4))."
                                                      : perche);
                // Bars besides those at the hoop's corners: the farthest.
                if (da.TrattenuteControllate && da.BarraLontana > 0)
                    r.Aggiungi(gs, "Distanza netta da una barra trattenuta [mm]",
                               FormatoNumeroRisultato("%7.1f", da.DistanzaTrattenuta),
                               da.TrattenuteRispettate ? EsitoRigaSuperata : EsitoRigaFallita,
                               da.TrattenuteRispettate
                                   ? "Ogni barra entro 150 mm netti da una barra trattenuta da un angolo della staffa (EN "
                                     "1992-1-1 §9.5.3(6))."
                                   : perche);
            }
            r.Aggiungi(gs, "Staffe richieste",
                       "Ø" + FormatoNumeroRisultato("%.4g", da.DiametroStaffe) + "/" +
                           FormatoNumeroRisultato("%.0f", da.PassoStaffe / 10) + " cm",
                       EsitoRigaSemplice, TestoStaffeComposta(da) + ": le staffe della colonna non sono nel modello.");
        }
        // The concrete over the flanges of an encased profile.
        if (profilo.Controllato)
            r.Aggiungi(gs, "Copriferro delle ali del profilo [mm]", FormatoNumeroRisultato("%7.1f", profilo.Copriferro),
                       profilo.Rispettato ? EsitoRigaSuperata : EsitoRigaFallita,
                       profilo.Rispettato ? "Non minore di " + FormatoNumeroRisultato("%.1f", profilo.Minimo) +
                                                " mm (max(40 mm, b/6), EN 1994-1-1 §6.7.5.1(2))."
                                          : TestoCopriferroProfiloComposta(profilo) + ": verifica non soddisfatta.");
        if (std::isfinite(k) || o->CdErr == CC_Proporzioni) {
            const bool ok = o->CdErr != CC_Proporzioni && std::isfinite(k) && EsitoCoefSic("%7.4f", k, ">=", 0.2) &&
                            EsitoCoefSic("%7.4f", k, "<=", 5.0);
            r.Aggiungi(gs, "Rapporto sez. H/B", std::isfinite(k) ? FormatoNumeroRisultato("%7.4f", k) : std::string("-"),
                       ok ? 0 : 1, ok ? std::string() : TestoComposta(CC_Proporzioni));
        }
        // The bars' cover to their centres against the least that lets the
        // joint's hoop wrap them inside the column's cover, both figures as
        // the check held them (none for an input that gives neither).
        if (const auto cb = CopriferroBarreColonnaMista(*g); cb.Controllato) {
            const std::string perche = TestoMinimoCopriferroBarreComposta(cb);
            r.Aggiungi(gs, "Copriferro barre [cm]", FormatoNumeroRisultato("%7.2f", cb.Barre),
                       cb.Rispettato ? EsitoRigaSuperata : EsitoRigaFallita,
                       cb.Rispettato ? "Al centro delle barre, non minore del minimo (" + perche + ")."
                                     : "Copriferro non rispettato: " + TestoCopriferroBarreComposta(cb) + ".");
            r.Aggiungi(gs, "Copriferro minimo [cm]", FormatoNumeroRisultato("%7.2f", cb.Minimo),
                       EsitoRigaSemplice, "Al centro delle barre: " + perche + ".");
        }
    }
    r.Aggiungi(gs, "Npm [daN]", FormatoNumeroRisultato("%11.0f", car(11)));
    r.Aggiungi(gs, "Mpl,x [daNm]", FormatoNumeroRisultato("%11.2f", car(12)));
    r.Aggiungi(gs, "Mpl,y [daNm]", FormatoNumeroRisultato("%11.2f", car(13)));
    r.Aggiungi(gs, "Mmax,x [daNm]", FormatoNumeroRisultato("%11.2f", car(14)));
    r.Aggiungi(gs, "Mmax,y [daNm]", FormatoNumeroRisultato("%11.2f", car(15)));
    if (o->CdErr == CC_Snellezza)
        r.Aggiungi(gs, "Snellezza", "Non verificata", 1, TestoComposta(o->CdErr));
    // A limit of the method or the bars' cover not kept marks the section.
    EsitoGruppoDaiFigli(r, gs);

    const int slu = r.Aggiungi(-1, DidascaliaStatoLimite(n));
    r.Righe[static_cast<std::size_t>(slu)].Espansa = true;
    bool nonValutate = false;
    double sMinimo = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < o->Sez.size(); ++i) {
        const auto& z = o->Sez[i];
        const int voce = z.Get<int32_t>(TOffRisComposta::Voce);
        const int32_t cod = z.Get<int32_t>(TOffRisComposta::Codice);
        auto v = [&](int k) {
            return static_cast<double>(z.Get<float>(TOffRisComposta::Valori + 4 * static_cast<std::size_t>(k)));
        };
        const bool governa = voce == o->IdCC;
        const int ga = r.Aggiungi(slu, "Azione " + std::to_string(voce) + (governa ? " (governa)" : ""));
        r.Righe[static_cast<std::size_t>(ga)].Espansa = governa;
        r.Aggiungi(ga, "N [daN]", FormatoNumeroRisultato("%11.0f", v(0)));
        r.Aggiungi(ga, "Mx [daNm]", FormatoNumeroRisultato("%11.2f", v(1)));
        r.Aggiungi(ga, "My [daNm]", FormatoNumeroRisultato("%11.2f", v(2)));
        r.Aggiungi(ga, "Vx [daN]", FormatoNumeroRisultato("%11.0f", v(3)));
        r.Aggiungi(ga, "Vy [daN]", FormatoNumeroRisultato("%11.0f", v(4)));
        r.Aggiungi(ga, "MEd,x [daNm] (II ordine)", FormatoNumeroRisultato("%11.2f", v(5)));
        r.Aggiungi(ga, "MEd,y [daNm] (II ordine)", FormatoNumeroRisultato("%11.2f", v(6)));
        r.Aggiungi(ga, "μx", FormatoNumeroRisultato("%7.4f", v(7)));
        r.Aggiungi(ga, "μy", FormatoNumeroRisultato("%7.4f", v(8)));
        r.Aggiungi(ga, "MRd,x [daNm]", FormatoNumeroRisultato("%11.2f", v(9)));
        r.Aggiungi(ga, "MRd,y [daNm]", FormatoNumeroRisultato("%11.2f", v(10)));
        r.Aggiungi(ga, "Vpl,Rd,x [daN]", FormatoNumeroRisultato("%11.0f", v(11)));
        r.Aggiungi(ga, "Vpl,Rd,y [daN]", FormatoNumeroRisultato("%11.0f", v(12)));
        const std::string msg = TestoComposta(cod ? cod : int32_t{CC_Compressione});
        RigaSComposta(r, ga, "S compressione", v(13), msg);
        const bool senzaFlessione = v(0) > 0 && v(7) <= 0 && v(8) <= 0;
        // The action's factor: the record's, which counts the bending
        // factors; without bending the least of the factors evaluated
        // (the bending ones the record keeps, 0, were never worked out).
        double sAzione = v(19);
        if (senzaFlessione) {
            sAzione = std::min({v(13), v(17), v(18)});
            nonValutate = true;
        }
        sMinimo = std::min(sMinimo, sAzione);
        if (senzaFlessione) {
            // The compression leaves the section no bending resistance
            // (μ = 0): the bending factors the record keeps (0) are no
            // check that was made, and say so.
            r.Aggiungi(ga, "Flessione", "Non valutata", -1,
                       "Compressione non verificata: con μ = 0 non resta resistenza a flessione (EN 1994-1-1 "
                       "§6.7.3.6), la flessione non è valutata.");
        } else {
            RigaSComposta(r, ga, "S flessione x", v(14), msg);
            RigaSComposta(r, ga, "S flessione y", v(15), msg);
            RigaSComposta(r, ga, "S flessione deviata", v(16), msg);
        }
        RigaSComposta(r, ga, "S taglio x", v(17), msg);
        RigaSComposta(r, ga, "S taglio y", v(18), msg);
        AggiungiRigaFattoreCodice(r, ga, "S", sAzione, cod != 0, TestoComposta(cod), "%9.2f");
        EsitoGruppoDaiFigli(r, ga);
    }
    RighePiastreComposta(r, slu, *o);
    // The record's least factor, unless an action had no bending checked:
    // then the least of the factors shown.
    const double fs = nonValutate && !o->Sez.empty() ? sMinimo : static_cast<double>(o->fs);
    // The bars' cover, their least share or their detailing, or the
    // concrete over the flanges fails the section, its row above; the
    // factors stand.
    const int32_t codiceSlu =
        o->CdErr == CC_Copriferro || o->CdErr == CC_ArmaturaMinima || o->CdErr == CC_DettagliArmatura ||
                o->CdErr == CC_CopriferroProfilo
            ? int32_t{CC_Verificata}
            : o->CdErr;
    AggiungiRigaFattoreCodice(r, slu, "S minimo", fs, codiceSlu != 0, TestoComposta(codiceSlu), "%9.2f");
    EsitoGruppoDaiFigli(r, slu);
    return r;
}

} // namespace checks
