/*
 * Turns a page kind into a newly built page by choosing the matching factory, and holds the two
 * caption strings that TPagina declares.
 */
#include "prefs/UPaginePreferenze.h"

namespace prefs {

const char* const TPagina::MinDiam = "Diametro minimo armatura [mm]";
const char* const TPagina::MaxDiam = "Diametro massimo armatura [mm]";

// The caller owns the page and must test it for null, which is the result for TP_Cordoli,
// TP_Architravi and TP_DurAzLegno. The page keeps a reference to the context, so the context must
// outlive it.
std::unique_ptr<TFramePrefVer> CreaPagina(TTipoPagina tipo, const TContestoModello& c)
{
    std::unique_ptr<TFramePrefVer> p;
    switch (tipo) {
    case TTipoPagina::TP_Travi: p = CreaPaginaTrave(c); break;
    case TTipoPagina::TP_Pilastri: p = CreaPaginaPilastro(c); break;
    case TTipoPagina::TP_Pareti: p = CreaPaginaParete(c); break;
    case TTipoPagina::TP_Platee: p = CreaPaginaPlatea(c); break;
    case TTipoPagina::TP_Solaitc: p = CreaPaginaSTC(c); break;
    case TTipoPagina::TP_Plinti: p = CreaPaginaPlinti(c); break;
    case TTipoPagina::TP_DatiGenerali: p = CreaPaginaVarie(c); break;
    case TTipoPagina::TP_Ovrum: p = CreaPaginaOvrum(c); break;
    case TTipoPagina::TP_Geotecnica: p = CreaPaginaGeotecnica(c); break;
    case TTipoPagina::TP_Armature: p = CreaPaginaArmature(c); break;
    case TTipoPagina::TP_Xlam: p = CreaPaginaXlam(c); break;
    default: break; // kerbs, lintels and user actions have no page
    }
    return p;
}

} // namespace prefs
