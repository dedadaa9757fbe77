// The slab-strip page: one sheet per kind of floor solved as a continuous
// beam, with their bar limits per storey, serviceability and deflection
// limits, and the floor-generation options.
#include <array>

#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Builds the preference page for slabs solved as continuous beams and ties its controls to fields
// of TPreferenzeVerifiche. The constructor creates sheets, grids and controls and binds them
// through accessors, which receive the preferences object later because none is passed in there.
// VisualizzaDati adapts captions, ranges and visibility to the design code before handing over to
// the base class, and AttivaEdit disables the fields whose tick is off. Control names are plain
// strings and the link between these methods, so a renamed control has to be renamed in each of
// them.
class TFormPreferenzeVerifiche_STC : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_STC(const TContestoModello& c) : TPagina(TTipoPagina::TP_Solaitc, c)
    {
        // The prefixes group the sheets by floor family: four captions start with lc and four with
        // lg. VisualizzaDati spells the lc text out again when it rewrites the caption of
        // TabSheet24, so a change of wording has to be made in both places.
        const std::string lc = "Latero cemento / PlastBau / CAP - ";
        const std::string lg = "Lamiera Grecata a getto/ Predalle/ Legno e tavolato collaborante - ";
        Foglio("TabSheet2", lc + "Armatura longitudinale");
        Foglio("TabSheet24", lc + "SLU");
        Foglio("TabSheet4", lc + "SLE");
        Foglio("TabSheet27", lc + "Varie");
        Foglio("TabSheet5", lg + "Armatura (getto)");
        Foglio("TabSheet8", lg + "Traliccio (Predalle)");
        Foglio("TabSheet7", lg + "SLE");
        Foglio("TabSheet13", lg + "Varie");
        Foglio("TabSheet9", "Putrelle e tavelloni");
        Foglio("TabSheet11", "Lamiera Grecata non collaborante");
        Foglio("TabSheet12", "Profili affiancati");
        Foglio("TabSheet10", "Legno");
        Foglio("TabSheet6", "Varie");

        const auto T = TTipoCella::Lista;
        const auto I = TTipoCella::Intero;
        // The diameters up to 8 are written out because they rise by 1 there and by 2 afterwards.
        // The loop appends 10, 12 and so on up to and including 30, which gives 15 choices in all
        // and no 9.
        std::vector<std::string> fiTral = {"5", "6", "7", "8"};
        for (int d = 10; d <= 30; d += 2)
            fiTral.push_back(std::to_string(d));
        Griglia(Gr("SG_Stc_CA_Long", "TabSheet2", 0,
                   {Col("Ø min", MinDiam, 50, T, piano::Stc_CA_Lon_Fi_Min, Numeri(8, 24, 2)),
                    Col("Ø max", MaxDiam, 50, T, piano::Stc_CA_Lon_Fi_Max, Numeri(8, 24, 2))}));
        // List columns carry their choices after the storey field; integer columns put an empty
        // list in that place.
        Griglia(Gr("StringGridEx1", "TabSheet5", 0,
                   {Col("Long Ø", "Diametro armatura longitudinale di base [mm]", 70, T, piano::Stc_Get_Lon_Fi, Numeri(8, 32, 2)),
                    Col("Long Passo", "Passo armatura longitudinale di base [mm]", 70, I, piano::Stc_Get_Lon_Passo, {}, 2),
                    Col("Trasv Ø", "Diametro armatura trasversale di base [mm]", 70, T, piano::Stc_Get_Tra_Fi, Numeri(8, 32, 2)),
                    Col("Trasv Passo", "Passo armatura trasversale di base [mm]", 70, I, piano::Stc_Get_Tra_Passo, {}, 2),
                    Col("Agg. Ø min", "Diametro minimo longitudinali aggiuntivi [mm]", 70, T, piano::Stc_Get_Agg_Fi_Min, Numeri(8, 32, 2)),
                    Col("Agg. Ø max", "Diametro massimo longitudinali aggiuntivi [mm]", 70, T, piano::Stc_Get_Agg_Fi_Max,
                        Numeri(8, 32, 2))}));
        Griglia(Gr("StringGridEx2", "TabSheet8", 0,
                   {Col("Base", "Base della reticolare [mm]", 50, I, piano::Stc_Tral_Base, {}, 2),
                    Col("Alt", "Altezza della reticolare [mm]", 40, I, piano::Stc_Tral_Alt, {}, 2),
                    Col("Passo", "Passo della reticolare [mm]", 50, I, piano::Stc_Tral_Passo, {}, 2),
                    Col("Sup N.", "Numero correnti superiori", 40, T, piano::Stc_Tral_Sup_N, Numeri(1, 4)),
                    Col("Sup Ø", "Diametro correnti superiori [mm]", 50, T, piano::Stc_Tral_Sup_Fi, fiTral),
                    Col("Par N.", "Numero ferri di parete", 40, T, piano::Stc_Tral_Par_N, Numeri(1, 4)),
                    Col("Par Ø", "Diametro ferri di parete [mm]", 50, T, piano::Stc_Tral_Par_Fi, fiTral),
                    Col("Inf N.", "Numero correnti inferiori", 40, T, piano::Stc_Tral_Inf_N, Numeri(1, 4)),
                    Col("Inf Ø", "Diametro correnti inferiori [mm]", 50, T, piano::Stc_Tral_Inf_Fi, fiTral)}));

        const std::string u = "TabSheet24";
        // By its caption the value divides load times span squared, so a larger number means a
        // smaller moment: with a load of 10 and a span of 4, a divisor of 8 gives 20 and a divisor
        // of 10 gives 16.
        Numero("EditEx32", u, "Denominatore di CARICO*L²", 0, 1000000, true);
        LegaCampo("EditEx32", CAMPO(Slu.Stc.MomMaxCamp));
        // The ratio 1/25 is caption text here: a 5 m span would ask for 20 cm. The page binds just
        // the tick, and VisualizzaDati disables it for Norm2, Eurocodici and the codes covered by
        // Cod56.
        Spunta("CheckBox28", u, "Controllo geometrico altezza minima del solaio pari a 1/25 della luce");
        LegaCampo("CheckBox28", CAMPO(Slu.Stc.ControllaHMin), true);
        // Radio groups are bound by the position of the chosen entry, not by its text. Entries may
        // be reworded, but reordering them would change what a stored value means.
        Radio("RG_TipoVincolo", u, "Tipo di vincolo", {"Incastro", "Appoggio"});
        LegaIndice("RG_TipoVincolo", CAMPO(Slu.Stc.TipoVincolo));

        const std::string s = "TabSheet4";
        // AttivaEdit shows how a row works: the first tick rules the two edits after it, the
        // second and third rule one edit each. Here CheckBox12 goes with EditEx16 and EditEx17,
        // CheckBox14 with EditEx20 and CheckBox15 with EditEx21.
        RigaSle(s, CAMPO(Sle.Stc.Rara), "CheckBox12", "EditEx16", "EditEx17", "CheckBox14", "EditEx20", "CheckBox15",
                "EditEx21", "Caratteristica");
        RigaSle(s, CAMPO(Sle.Stc.Freq), "CheckBox17", "EditEx24", "EditEx25", "CheckBox18", "EditEx26", "CheckBox19",
                "EditEx27", "Frequente");
        RigaSle(s, CAMPO(Sle.Stc.Perm), "CheckBox20", "EditEx28", "EditEx29", "CheckBox21", "EditEx30", "CheckBox22",
                "EditEx31", "Quasi permanente");
        // These are the edits ruled by the second tick of each row. The setting comes after the
        // RigaSle calls because the controls have to exist before C can reach them.
        for (const char* e : {"EditEx20", "EditEx26", "EditEx30"})
            C(e).decimali = 3;
        // In these calls the first number goes with the edits handed over: 1 for the pair under
        // the first tick, 2 for the single edit under the third. The second number is 1 for the
        // Frequente row and 2 for Quasi permanente.
        PulsanteFessura("SpeedButton11", s, 1, 1, "EditEx24", "EditEx25");
        PulsanteFessura("SpeedButton12", s, 1, 2, "EditEx28", "EditEx29");
        PulsanteFessura("SpeedButton5", s, 2, 1, "EditEx27");
        PulsanteFessura("SpeedButton6", s, 2, 2, "EditEx31");

        const std::string v = "TabSheet27";
        Radio("RG_TipoArmature", v, "Tipo armature", {"Diritti + sagomati", "Diritti + monconi"});
        LegaIndice("RG_TipoArmature", CAMPO(Slu.Stc.SoloFerriDiritti));
        Radio("RG_Criteri", v, "Criteri di progetto", {"Diritto superiore continuo", "Monconi superiori"});
        LegaIndice("RG_Criteri", CAMPO(Slu.Stc.UsaMonconiSuperiori));

        const std::string pe = "TabSheet7";
        // Crack widths are asked for in two combinations, Frequente and Quasi permanente. They
        // have no tick of their own, so AttivaEdit does not touch them.
        Numero("EditEx9", pe, "Ampiezza massima della fessura combinazione Frequente", 0, 1000000, false, "mm");
        LegaCampo("EditEx9", CAMPO(Sle.Stc_Pendrel.AmpMaxFessFreq));
        Numero("EditEx13", pe, "Ampiezza massima della fessura combinazione Quasi permanente", 0, 1000000, false, "mm");
        LegaCampo("EditEx13", CAMPO(Sle.Stc_Pendrel.AmpMaxFessPerm));
        Spunta("CheckBox1", pe, "Fase 1");
        LegaCampo("CheckBox1", CAMPO(Sle.Stc_Pendrel.Fase1_Def_Esegui));
        // The number divides the span, so a larger value is a stricter limit: 250 on a 5 m span
        // allows 20 mm, 500 allows 10 mm. The other L/ fields of this sheet read the same way.
        Numero("EditEx1", pe, "Freccia di riferimento..........L/", 0, 1000000, false);
        LegaCampo("EditEx1", CAMPO(Sle.Stc_Pendrel.Fase1_Def_Freccia));
        // Phase 2 repeats one pattern for three combinations: a tick, a limit for spans and a
        // separate one for cantilevers (sbalzi). Phase 1 has one tick and one limit, with no
        // combination and no cantilever value.
        Spunta("CheckBox2", pe, "Fase 2 - Combinazione Caratteristica");
        LegaCampo("CheckBox2", CAMPO(Sle.Stc_Pendrel.Carat.Fase2_Def_Esegui));
        Numero("EditEx2", pe, "Freccia di riferimento..........L/", 0, 1000000, false);
        LegaCampo("EditEx2", CAMPO(Sle.Stc_Pendrel.Carat.Fase2_Def_Freccia));
        Numero("EditEx3", pe, "Freccia di riferimento sbalzi...L/", 0, 1000000, false);
        LegaCampo("EditEx3", CAMPO(Sle.Stc_Pendrel.Carat.Fase2_Def_Freccia_Sbalzi));
        Spunta("CheckBox3", pe, "Fase 2 - Combinazione Frequente");
        LegaCampo("CheckBox3", CAMPO(Sle.Stc_Pendrel.Freq.Fase2_Def_Esegui));
        Numero("EditEx4", pe, "Freccia di riferimento..........L/", 0, 1000000, false);
        LegaCampo("EditEx4", CAMPO(Sle.Stc_Pendrel.Freq.Fase2_Def_Freccia));
        Numero("EditEx5", pe, "Freccia di riferimento sbalzi...L/", 0, 1000000, false);
        LegaCampo("EditEx5", CAMPO(Sle.Stc_Pendrel.Freq.Fase2_Def_Freccia_Sbalzi));
        Spunta("CheckBox4", pe, "Fase 2 - Combinazione Quasi Permanente");
        LegaCampo("CheckBox4", CAMPO(Sle.Stc_Pendrel.Perm.Fase2_Def_Esegui));
        Numero("EditEx6", pe, "Freccia di riferimento..........L/", 0, 1000000, false);
        LegaCampo("EditEx6", CAMPO(Sle.Stc_Pendrel.Perm.Fase2_Def_Freccia));
        Numero("EditEx7", pe, "Freccia di riferimento sbalzi...L/", 0, 1000000, false);
        LegaCampo("EditEx7", CAMPO(Sle.Stc_Pendrel.Perm.Fase2_Def_Freccia_Sbalzi));
        Spunta("CheckBox37", "TabSheet13", "Presenza sagomati");
        LegaCampo("CheckBox37", CAMPO(Sle.Stc_Pendrel.PresSagomati));

        // Three floor kinds share one layout, so FoglioFreccia builds them from lists of names.
        // Position, not number, gives a control its role: the last list runs backwards, with
        // EditEx38 as the cantilever camber, EditEx37 as Uvar and EditEx36 as Umax.
        FoglioFreccia("TabSheet9", CAMPO(Slu.Stc.Acc_Putr_Tav), {"CheckBox13", "CheckBox8", "CheckBox9"},
                      {"CheckBox10", "CheckBox11", "CheckBox16"}, {"EditEx33", "EditEx34", "EditEx35"},
                      {"EditEx38", "EditEx37", "EditEx36"});
        FoglioFreccia("TabSheet11", CAMPO(Slu.Stc.Acc_Lam_Gre), {"CheckBox23", "CheckBox24", "CheckBox25"},
                      {"CheckBox26", "CheckBox29", "CheckBox30"}, {"EditEx39", "EditEx40", "EditEx41"},
                      {"EditEx44", "EditEx43", "EditEx42"});
        FoglioFreccia("TabSheet12", CAMPO(Slu.Stc.Acc_Pro_Aff), {"CheckBox31", "CheckBox32", "CheckBox33"},
                      {"CheckBox34", "CheckBox35", "CheckBox36"}, {"EditEx45", "EditEx46", "EditEx47"},
                      {"EditEx50", "EditEx49", "EditEx48"});

        const std::string l = "TabSheet10";
        const char* comb[3] = {"Caratteristiche", "Frequente", "Quasi permanente"};
        // The boxes run 7, 6, 5 for Rara, Freq and Perm, so the bindings below follow the captions
        // and not the numbers.
        Spunta("CheckBox7", l, comb[0]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox6", l, comb[1]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox5", l, comb[2]).hint = "Effettua verifiche di Resistenza SLE per :";
        LegaCampo("CheckBox7", CAMPO(Slu.Stc.Legno.Res.Rara));
        LegaCampo("CheckBox6", CAMPO(Slu.Stc.Legno.Res.Freq));
        LegaCampo("CheckBox5", CAMPO(Slu.Stc.Legno.Res.Perm));
        Spunta("CheckBox45", l, comb[0]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox48", l, comb[1]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox51", l, comb[2]).hint = "Effettua verifiche di Deformabilità SLE per :";
        LegaCampo("CheckBox45", CAMPO(Slu.Stc.Legno.Def.Rara));
        LegaCampo("CheckBox48", CAMPO(Slu.Stc.Legno.Def.Freq));
        LegaCampo("CheckBox51", CAMPO(Slu.Stc.Legno.Def.Perm));
        Radio("RG_TipoControllo", l, "Controllo deformabilità  ",
              {"1)  Tramite Carichi \"Q\" e combinazioni con \"Kdef\"",
               "2)  Tramite Carichi \"Q\" e Moduli Elastici Ridotti", "3)   punto (1) + punto (2)"});
        LegaIndice("RG_TipoControllo", CAMPO(Slu.Stc.Legno.Def.TipoControllo));
        const char* desc[4] = {"Controfreccia (\"Uc\")", "Limitazione Uist (\"Ui\") ........................1/ ",
                               "Limitazione Unettofin (\"Ufn\") ...............1/ ",
                               "Limitazione Ufin (\"Uf\") .......................1/ "};
        // Parallel to desc: index i picks the caption, the span edit and the cantilever edit
        // together. The numbers are not consecutive: camp[0] is EditEx19 and camp[1] is EditEx18,
        // which the bindings below match with Controfreccia and Ui.
        const char* camp[4] = {"EditEx19", "EditEx18", "EditEx22", "EditEx23"};
        const char* sbal[4] = {"EditEx8", "EditEx10", "EditEx11", "EditEx12"};
        for (int i = 0; i < 4; ++i) {
            // Index 0 is the camber, a length that may be negative, hence the signed range. The
            // other three are divisors in a 1/x limit and stay between 0 and 1000: 300 stands for
            // 1/300.
            Numero(camp[i], l, std::string(desc[i]) + " - Campata", i == 0 ? -1000000 : 0, i == 0 ? 1000000 : 1000,
                   true);
            Numero(sbal[i], l, std::string(desc[i]) + " - Sbalzo", i == 0 ? -1000000 : 0, i == 0 ? 1000000 : 1000,
                   true, i == 0 ? "[mm ]" : "");
        }
        LegaCampo("EditEx19", CAMPO(Slu.Stc.Legno.Def.Campata.Controfreccia));
        LegaCampo("EditEx18", CAMPO(Slu.Stc.Legno.Def.Campata.Ui));
        LegaCampo("EditEx22", CAMPO(Slu.Stc.Legno.Def.Campata.Ufn));
        LegaCampo("EditEx23", CAMPO(Slu.Stc.Legno.Def.Campata.Uf));
        LegaCampo("EditEx8", CAMPO(Slu.Stc.Legno.Def.Sbalzo.Controfreccia));
        LegaCampo("EditEx10", CAMPO(Slu.Stc.Legno.Def.Sbalzo.Ui));
        LegaCampo("EditEx11", CAMPO(Slu.Stc.Legno.Def.Sbalzo.Ufn));
        LegaCampo("EditEx12", CAMPO(Slu.Stc.Legno.Def.Sbalzo.Uf));

        Spunta("CheckBox27", "TabSheet6", "Genera solai a trave continua");
        LegaCampo("CheckBox27", CAMPO(GeneraSTC));
        Spunta("CheckBox38", "TabSheet6", "Solo con asse rettilineo");
        LegaCampo("CheckBox38", CAMPO(GeneraSTC_Rettilineo));
    }

    // Touches the floor-generation ticks and no grid. CheckBox27 is disabled outright; CheckBox38
    // is cleared here and disabled by AttivaEdit, which follows the tick of CheckBox27.
    void Associa_SG() override
    {
        C("CheckBox27").abilitato = false;
        C("CheckBox27").spunta = false;
        C("CheckBox38").spunta = false;
    }

    // Picks the help topic from the active sheet. The four lg sheets share 127, and a sheet not
    // tested here, such as TabSheet10, leaves ctx at 0.
    void SettaContext() override
    {
        int ctx = 0;
        if (FoglioAttivo("TabSheet2"))
            ctx = 124;
        else if (FoglioAttivo("TabSheet24"))
            ctx = 125;
        else if (FoglioAttivo("TabSheet4"))
            ctx = 126;
        else if (FoglioAttivo("TabSheet5") || FoglioAttivo("TabSheet8") || FoglioAttivo("TabSheet7") ||
                 FoglioAttivo("TabSheet13"))
            ctx = 127;
        else if (FoglioAttivo("TabSheet6"))
            ctx = 128;
        SetHelp(ctx);
    }

    // Whatever depends on the design code is set on each call in both directions, shown or hidden,
    // enabled or disabled, so switching codes leaves no state behind from the previous one.
    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        const auto& m = c_.Modello;
        Mostra({"EditEx16", "EditEx17", "EditEx24", "EditEx25", "EditEx28", "EditEx29"}, Cod() != vantor::TNormativa::Eurocodici);
        Abilita({"CheckBox15", "CheckBox17"}, !Cod56());
        Mostra({"SpeedButton5", "SpeedButton6"}, Cod() == vantor::TNormativa::Norm2 || Cod56());
        Mostra({"SpeedButton11"}, false);
        Mostra({"SpeedButton12"}, Cod() == vantor::TNormativa::Norm2);
        // These four edits change meaning with the code. Under Norm2 they are safety coefficients
        // and run from 1 to 10; otherwise they multiply fck or fyk and run from 0 to 1. A
        // coefficient of 2 and a factor of 0.5 express the same reduction, so a value cannot be
        // carried from one reading to the other.
        for (const char* e : {"EditEx24", "EditEx28", "EditEx25", "EditEx29"}) {
            TControllo& c = C(e);
            // EditEx24 and EditEx28 hold the concrete value, the other two the steel one. The
            // comparison goes through std::string because == between two const char* compares
            // addresses, not text.
            const bool cls = std::string(e) == "EditEx24" || std::string(e) == "EditEx28";
            if (Cod() == vantor::TNormativa::Norm2) {
                c.caption = cls ? "Coefficente sicurezza cls" : "Coefficente sicurezza acciaio";
                c.min = 1;
                c.max = 10;
            } else {
                c.caption = cls ? "Coefficente moltiplicativo fck" : "Coefficente moltiplicativo fyk";
                c.min = 0;
                c.max = 1;
            }
        }
        // SLU is the fallback: Norm1 turns it into TA only with MetodoVerifica 1, the Cod56 codes
        // into SLV only with MetodoVerifica 0. The caption is rebuilt whole, so suffixes cannot
        // pile up.
        std::string slu = "SLU";
        if (Cod() == vantor::TNormativa::Norm1 && m.MetodoVerifica == 1)
            slu = "TA";
        else if (Cod56() && m.MetodoVerifica == 0)
            slu = "SLV";
        F("TabSheet24").caption = "Latero cemento / PlastBau / CAP - " + slu;
        C("CheckBox28").abilitato = !(Cod() == vantor::TNormativa::Norm2 || Cod() == vantor::TNormativa::Eurocodici || Cod56());
        // Floor generation is not offered: showing the page clears it.
        p.GeneraSTC = false;
        // Both flags are cleared in the caller's preferences, not just on screen, and before the
        // base call, so the base class already works with the cleared values.
        p.GeneraSTC_Rettilineo = false;
        TPagina::VisualizzaDati(p);
    }

    // Works from the current ticks alone and keeps no state of its own, so it can be run again
    // after any change. A button that belongs to an edit is enabled together with it.
    void AttivaEdit() override
    {
        auto on = [&](const char* cb) { return C(cb).spunta; };
        Abilita({"EditEx16", "EditEx17"}, on("CheckBox12"));
        Abilita({"EditEx20"}, on("CheckBox14"));
        Abilita({"EditEx21"}, on("CheckBox15"));
        Abilita({"EditEx24", "EditEx25", "SpeedButton11"}, on("CheckBox17"));
        Abilita({"EditEx26"}, on("CheckBox18"));
        Abilita({"EditEx27", "SpeedButton5"}, on("CheckBox19"));
        Abilita({"EditEx28", "EditEx29", "SpeedButton12"}, on("CheckBox20"));
        Abilita({"EditEx30"}, on("CheckBox21"));
        Abilita({"EditEx31", "SpeedButton6"}, on("CheckBox22"));
        Abilita({"CheckBox38"}, on("CheckBox27"));
    }

private:
    // Builds and binds one deflection sheet. acc must return a pointer to a group with Res and Def
    // members; as a template parameter it can be any callable. The order inside the arrays is
    // fixed: characteristic, frequent, quasi-permanent for res and def; camber, Uvar, Umax for
    // camp and sbal.
    template <class Acc>
    void FoglioFreccia(const std::string& f, Acc acc, std::array<const char*, 3> res, std::array<const char*, 3> def,
                       std::array<const char*, 3> camp, std::array<const char*, 3> sbal)
    {
        const char* comb[3] = {"Caratteristica", "Frequente", "Quasi permanente"};
        for (int i = 0; i < 3; ++i) {
            Spunta(res[i], f, comb[i]).hint = "Effettua verifiche di Resistenza SLE per :";
            Spunta(def[i], f, comb[i]).hint = "Effettua verifiche di Deformabilità";
        }
        // Each lambda copies acc, because the parameter is gone once this function returns while
        // the binding is used later; a reference capture would dangle. The lambda extends the path
        // by one step: for TabSheet9, Slu.Stc.Acc_Putr_Tav becomes Slu.Stc.Acc_Putr_Tav.Res.Rara.
        LegaCampo(res[0], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Res.Rara; });
        LegaCampo(res[1], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Res.Freq; });
        LegaCampo(res[2], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Res.Perm; });
        LegaCampo(def[0], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Rara; });
        LegaCampo(def[1], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Freq; });
        LegaCampo(def[2], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Perm; });
        const char* desc[3] = {"Controfreccia (\"Uc\")", "Limitazione Uvar (\"U2\")..........1/ ",
                               "Limitazione Umax .................1/ "};
        for (int i = 0; i < 3; ++i) {
            Numero(camp[i], f, std::string(desc[i]) + " - Campata", i == 0 ? -1000000 : 0, i == 0 ? 1000000 : 1000,
                   true);
            Numero(sbal[i], f, std::string(desc[i]) + " - Sbalzo", i == 0 ? -1000000 : 0, i == 0 ? 1000000 : 1000,
                   true, i == 0 ? "[mm]" : "");
        }
        // The indices must match desc above. For TabSheet11, camp[1] is EditEx40 and leads to
        // Def.Campata.Uvar, while sbal[1] is EditEx43 and leads to Def.Sbalzo.Uvar.
        LegaCampo(camp[0], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Campata.Controfreccia; });
        LegaCampo(camp[1], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Campata.Uvar; });
        LegaCampo(camp[2], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Campata.Umax; });
        LegaCampo(sbal[0], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Sbalzo.Controfreccia; });
        LegaCampo(sbal[1], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Sbalzo.Uvar; });
        LegaCampo(sbal[2], [acc](TPreferenzeVerifiche& p) { return &acc(p)->Def.Sbalzo.Umax; });
    }
};

} // namespace

// The class sits in an unnamed namespace, so other files get the page through this function. The
// caller owns the result and sees it as a TFramePrefVer.
std::unique_ptr<TFramePrefVer> CreaPaginaSTC(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_STC>(c);
}

} // namespace prefs
