// The cross-laminated panel page: deflection limits, stability coefficient
// and the serviceability combinations of the panel checks.
#include <cstdio>
#include <string>

#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

class TFormPreferenzeVerifiche_Xlam : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Xlam(const TContestoModello& c) : TPagina(TTipoPagina::TP_Xlam, c)
    {
        Foglio("Xlam", "Xlam");
        const std::string f = "Xlam";
        Numero("EditEx20", f, "Limitazione Uist (\"Ui\") ........................1/ ", 0, 1000, true).hint = "Piastre";
        LegaCampo("EditEx20", CAMPO(Xlam.lim_VD_Istantanea));
        Numero("EditEx21", f, "Limitazione Unettofin (\"Ufn\") ...............1/ ", 0, 1000, true).hint = "Piastre";
        LegaCampo("EditEx21", CAMPO(Xlam.lim_VD_FinaleNetta));
        Numero("EditEx22", f, "Limitazione Ufin (\"Uf\") .......................1/ ", 0, 1000, true).hint = "Piastre";
        LegaCampo("EditEx22", CAMPO(Xlam.lim_VD_Finale));
        Numero("EditEx1", f, CaptionBeta, 0, 1000, false).hint = "Pareti";
        LegaCampo("EditEx1", CAMPO(Xlam.STA_BXY));
        const char* comb[3] = {"Caratteristiche", "Frequente", "Quasi permanente"};
        const char* def[3] = {"CheckBox45", "CheckBox48", "CheckBox51"};
        const char* res[3] = {"CheckBox40", "CheckBox39", "CheckBox38"};
        for (int i = 0; i < 3; ++i) {
            Spunta(def[i], f, comb[i]).hint = "Effettua verifiche di Deformabilità SLE per :";
            Spunta(res[i], f, comb[i]).hint = "Effettua verifiche di Resistenza SLE per :";
        }
        LegaCampo("CheckBox45", CAMPO(Xlam.Def_R));
        LegaCampo("CheckBox48", CAMPO(Xlam.Def_F));
        LegaCampo("CheckBox51", CAMPO(Xlam.Def_P));
        LegaCampo("CheckBox40", CAMPO(Xlam.Res_R));
        LegaCampo("CheckBox39", CAMPO(Xlam.Res_F));
        LegaCampo("CheckBox38", CAMPO(Xlam.Res_P));
    }

    // The run takes this factor as one of the panel's own extent; a panel
    // held at its edges cannot buckle over less than half of it, so the
    // checks raise a smaller factor to 0.5: the field says so.
    void AttivaEdit() override
    {
        auto& c = C("EditEx1");
        c.caption = CaptionBeta;
        if (c.valore > 0 && c.valore < BetaMinimo) {
            char b[64];
            std::snprintf(b, sizeof b, " (%.2f portato a %.2f nelle verifiche: ", c.valore, BetaMinimo);
            c.caption += std::string(b) + "un pannello vincolato ai bordi non sbanda su meno di metà della sua "
                                          "estensione)";
        }
    }

    static constexpr const char* CaptionBeta = "Coeff. beta";
    static constexpr double BetaMinimo = 0.5;
};

} // namespace

std::unique_ptr<TFramePrefVer> CreaPaginaXlam(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Xlam>(c);
}

} // namespace prefs
