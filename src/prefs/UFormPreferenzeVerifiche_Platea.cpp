// The raft and plate page: bar limits per storey (storey 0 included), the
// serviceability checks and the ultimate-limit-state options of rafts.
#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Follows the same scheme as the column page, but with simpler rules: VisualizzaDati decides from
// the design code what is shown, and AttivaEdit ties the edits to their ticks without looking at
// the code.
class TFormPreferenzeVerifiche_Platea : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Platea(const TContestoModello& c) : TPagina(TTipoPagina::TP_Platee, c)
    {
        Foglio("TabSheet39", "C.A. - Armatura longitudinale");
        Foglio("TabSheet40", "C.A. - Armatura a taglio");
        Foglio("TabSheet42", "C.A. - SLE");
        Foglio("TabSheet31", "C.A. - Varie");
        const auto T = TTipoCella::Lista;
        // The 0 makes the rows begin at storey 0, where the column page begins at 1. Spacings are
        // whole centimetres from 6 to 40, diameters even millimetres from 6 to 32.
        Griglia(Gr("SG_Pla_CA_Long", "TabSheet39", 0,
                   {Col("Ø min", MinDiam, 40, T, piano::Pla_CA_Lon_Fi_Min, Numeri(6, 32, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Pla_CA_Lon_Fi_Max, Numeri(6, 32, 2)),
                    Col("Min Int", "Interasse minimo tra ferri [cm]", 50, T, piano::Pla_CA_Lon_Int_Min, Numeri(6, 40)),
                    Col("Max Int", "Interasse massimo tra ferri [cm]", 50, T, piano::Pla_CA_Lon_Int_Max, Numeri(6, 40)),
                    Col("Materiale", "Tipologia materiale acciaio", 120, TTipoCella::Materiale, piano::Pla_CA_Lon_Mat)}));
        Griglia(Gr("SG_Pla_CA_Staffe", "TabSheet40", 0,
                   {Col("Passo Iter", "Incremento del Passo di iterazione delle staffe [mm]", 60, T, piano::Pla_CA_Sta_PassoIter,
                        Numeri(1, 20)),
                    Col("Ø min", MinDiam, 40, T, piano::Pla_CA_Sta_Fi_Min, Numeri(6, 16, 2)),
                    Col("Materiale", "Tipologia materiale acciaio", 120, TTipoCella::Materiale, piano::Pla_CA_Sta_Mat)}));

        const std::string s = "TabSheet42";
        // A full row has three checks, each a tick followed by its edits: stresses with two
        // coefficients, deflection with one limit, cracking with one width. AttivaEdit repeats
        // these pairings by name, so a control renamed here has to be renamed there too.
        RigaSle(s, CAMPO(Sle.PlateeCA.Rara), "CheckBox44", "EditEx45", "EditEx46", "CheckBox46", "EditEx48",
                "CheckBox47", "EditEx49", "Caratteristica");
        RigaSle(s, CAMPO(Sle.PlateeCA.Freq), "CheckBox49", "EditEx50", "EditEx52", "CheckBox50", "EditEx53",
                "CheckBox52", "EditEx54", "Frequente");
        PulsanteFessura("SpeedButton3", s, 2, 1, "EditEx54");
        // A button for the stress limits names two edits, since concrete and steel each have their
        // own coefficient; the crack button above names just one.
        PulsanteFessura("SpeedButton9", s, 1, 1, "EditEx50", "EditEx52");
        RigaSle(s, CAMPO(Sle.PlateeCA.Perm), "CheckBox53", "EditEx56", "EditEx57", "CheckBox54", "EditEx58",
                "CheckBox55", "EditEx59", "Quasi permanente");
        PulsanteFessura("SpeedButton4", s, 2, 2, "EditEx59");
        PulsanteFessura("SpeedButton10", s, 1, 2, "EditEx56", "EditEx57");

        const std::string v = "TabSheet31";
        Spunta("CheckBox33", v,
               "Esegui verifica Capacità della sezione a sopportare combinazione di momenti (UNI ENV 1992-1-1 A2.8 (5))");
        LegaCampo("CheckBox33", CAMPO(Slu.PlateaCA.EsegueVerSezPor));
        Spunta("CheckBox42", v, "Progetta con media dei valori per mesh");
        LegaCampo("CheckBox42", CAMPO(Slu.PlateaCA.MediaSollecitazioni));
        Numero("EditEx14", v, "Cot(θ) min", 0, 30, false);
        LegaCampo("EditEx14", CAMPO(Slu.PlateaCA.CotTetaMin));
        Numero("EditEx15", v, "Cot(θ) max", 0, 30, false);
        LegaCampo("EditEx15", CAMPO(Slu.PlateaCA.CotTetaMax));
        Spunta("CheckBox18", v, "Progetto fondazione superficiale in campo elastico");
        LegaCampo("CheckBox18", CAMPO(Slu.PlateaCA.ProgFondSupCampoElas));
    }

    void SettaContext() override
    {
        static const std::pair<const char*, int> h[] = {
            {"TabSheet39", 120}, {"TabSheet40", 121}, {"TabSheet42", 122}, {"TabSheet31", 123}};
        // Remains 0 if no listed sheet is active; with TabSheet42 active it becomes 122.
        int ctx = 0;
        for (const auto& [f, n] : h)
            if (FoglioAttivo(f))
                ctx = n;
        SetHelp(ctx);
    }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        // Under Eurocodici the stress coefficients disappear, while the ticks for the checks
        // themselves stay on the page.
        Mostra({"EditEx45", "EditEx46", "EditEx50", "EditEx52", "EditEx56", "EditEx57"}, Cod() != vantor::TNormativa::Eurocodici);
        Mostra({"SpeedButton3", "SpeedButton4"}, Cod56());
        // The stress buttons are hidden under every code; only the crack buttons above depend on
        // it.
        Mostra({"SpeedButton9", "SpeedButton10"}, false);
        // Nothing enables the deflection boxes of rafts: they keep what is stored.
        Abilita({"CheckBox46", "CheckBox50", "CheckBox54"}, false);
        // The section-capacity check can be switched only under Norm0. It is disabled rather than
        // hidden, so the state stays readable under other codes.
        C("CheckBox33").abilitato = Cod() == vantor::TNormativa::Norm0;
        // The base call comes after the flags have been set, so it works on a page already adapted
        // to the code.
        TPagina::VisualizzaDati(p);
    }

    // Each edit depends on one tick alone: with CheckBox44 ticked, EditEx45 and EditEx46 open
    // under any code that shows them.
    void AttivaEdit() override
    {
        auto on = [&](const char* cb) { return C(cb).spunta; };
        Abilita({"EditEx45", "EditEx46"}, on("CheckBox44"));
        // The user cannot change the deflection ticks, so this edit, like EditEx53 and EditEx58,
        // follows the tick that is already set.
        Abilita({"EditEx48"}, on("CheckBox46"));
        Abilita({"EditEx49"}, on("CheckBox47"));
        Abilita({"EditEx50", "EditEx52", "SpeedButton9"}, on("CheckBox49"));
        Abilita({"EditEx53"}, on("CheckBox50"));
        Abilita({"EditEx54", "SpeedButton3"}, on("CheckBox52"));
        Abilita({"EditEx56", "EditEx57", "SpeedButton10"}, on("CheckBox53"));
        Abilita({"EditEx58"}, on("CheckBox54"));
        Abilita({"EditEx59", "SpeedButton4"}, on("CheckBox55"));
    }
};

} // namespace

// Hands the caller an owned page through its base type, as the class itself is local to this
// source.
std::unique_ptr<TFramePrefVer> CreaPaginaPlatea(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Platea>(c);
}

} // namespace prefs
