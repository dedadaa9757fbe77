#include "app/results/UFoglioXlsx.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/vantor/Errori.h"

namespace app {

namespace fs = std::filesystem;

std::string RiferimentoXlsx(int riga, int colonna)
{
    std::string lettere;
    for (int c = colonna; c > 0; c = (c - 1) / 26)
        lettere.insert(lettere.begin(), static_cast<char>('A' + (c - 1) % 26));
    return lettere + std::to_string(riga);
}

void TFoglioXlsx::Numero(int riga, int colonna, double v) { celle_[{riga, colonna}].Valore = v; }

void TFoglioXlsx::Testo(int riga, int colonna, const std::string& t) { celle_[{riga, colonna}].Valore = t; }

void TFoglioXlsx::Stile(int riga, int colonna, const TStileXlsx& s)
{
    auto& c = celle_[{riga, colonna}];
    if (!c.ConStile) {
        c.Stile = s;
        c.ConStile = true;
        return;
    }
    auto& d = c.Stile;
    if (s.Sfondato)
        d.Sfondato = true, d.Sfondo = s.Sfondo;
    if (!s.Formato.empty())
        d.Formato = s.Formato;
    d.Centrato = d.Centrato || s.Centrato;
    d.BordoSx = d.BordoSx || s.BordoSx;
    d.BordoDx = d.BordoDx || s.BordoDx;
    d.BordoSu = d.BordoSu || s.BordoSu;
    d.BordoGiu = d.BordoGiu || s.BordoGiu;
}

void TFoglioXlsx::Unisci(int riga1, int colonna1, int riga2, int colonna2)
{
    unioni_.push_back({riga1, colonna1, riga2, colonna2});
}

void TFoglioXlsx::Larghezza(int colonna, double caratteri) { larghezze_[colonna] = caratteri; }

TFoglioXlsx& TCartellaXlsx::Aggiungi(const std::string& nome)
{
    if (nome.empty() || nome.size() > 31 || nome.find_first_of(":\\/?*[]") != std::string::npos)
        throw vantor::EMovra("Nome del foglio non valido: \"" + nome + "\".");
    for (const auto& f : fogli_)
        if (f.Nome == nome)
            throw vantor::EMovra("Foglio \"" + nome + "\" già presente nella cartella di lavoro.");
    fogli_.emplace_back(nome);
    return fogli_.back();
}

namespace {

std::string XmlXlsx(const std::string& t)
{
    std::string r;
    r.reserve(t.size());
    for (const char ch : t) {
        switch (ch) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += ch;
        }
    }
    return r;
}

std::string NumeroXlsx(double v)
{
    if (!std::isfinite(v))
        v = 0;
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

std::string ColoreXlsx(uint32_t rgb)
{
    char b[16];
    std::snprintf(b, sizeof b, "FF%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return b;
}

// The styles the cells use, numbered as the style sheet lists them (0 the
// plain cell).
class TStiliXlsx {
public:
    TStiliXlsx() { Indice(TStileXlsx{}); }
    int Indice(const TStileXlsx& s)
    {
        const auto k = s.Chiave();
        for (std::size_t i = 0; i < stili_.size(); ++i)
            if (stili_[i].Chiave() == k)
                return static_cast<int>(i);
        stili_.push_back(s);
        return static_cast<int>(stili_.size() - 1);
    }
    std::string Xml() const
    {
        std::vector<std::string> formati;
        std::vector<uint32_t> sfondi;
        std::vector<int> bordi{0};
        auto posto = [](auto& v, const auto& x) {
            const auto it = std::find(v.begin(), v.end(), x);
            if (it != v.end())
                return static_cast<int>(it - v.begin());
            v.push_back(x);
            return static_cast<int>(v.size() - 1);
        };
        struct TXf {
            int formato, sfondo, bordo;
            bool centrato;
        };
        std::vector<TXf> xf;
        for (const auto& s : stili_) {
            TXf x{0, 0, 0, s.Centrato};
            if (!s.Formato.empty())
                x.formato = 164 + posto(formati, s.Formato);
            if (s.Sfondato)
                x.sfondo = 2 + posto(sfondi, s.Sfondo);
            const int b = (s.BordoSx ? 1 : 0) | (s.BordoDx ? 2 : 0) | (s.BordoSu ? 4 : 0) | (s.BordoGiu ? 8 : 0);
            x.bordo = posto(bordi, b);
            xf.push_back(x);
        }
        std::ostringstream o;
        o << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          << "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
        if (!formati.empty()) {
            o << "<numFmts count=\"" << formati.size() << "\">";
            for (std::size_t i = 0; i < formati.size(); ++i)
                o << "<numFmt numFmtId=\"" << 164 + i << "\" formatCode=\"" << XmlXlsx(formati[i]) << "\"/>";
            o << "</numFmts>";
        }
        o << "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>";
        o << "<fills count=\"" << 2 + sfondi.size()
          << "\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>";
        for (const uint32_t c : sfondi)
            o << "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" << ColoreXlsx(c)
              << "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
        o << "</fills><borders count=\"" << bordi.size() << "\">";
        for (const int b : bordi) {
            auto lato = [&](const char* nome, int bit) {
                if (b & bit)
                    o << "<" << nome << " style=\"thin\"><color auto=\"1\"/></" << nome << ">";
                else
                    o << "<" << nome << "/>";
            };
            o << "<border>";
            lato("left", 1);
            lato("right", 2);
            lato("top", 4);
            lato("bottom", 8);
            o << "<diagonal/></border>";
        }
        o << "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
          << "</cellStyleXfs><cellXfs count=\"" << xf.size() << "\">";
        for (const auto& x : xf) {
            o << "<xf numFmtId=\"" << x.formato << "\" fontId=\"0\" fillId=\"" << x.sfondo << "\" borderId=\""
              << x.bordo << "\" xfId=\"0\"";
            if (x.formato)
                o << " applyNumberFormat=\"1\"";
            if (x.sfondo)
                o << " applyFill=\"1\"";
            if (x.bordo)
                o << " applyBorder=\"1\"";
            if (x.centrato)
                o << " applyAlignment=\"1\"><alignment horizontal=\"center\"/></xf>";
            else
                o << "/>";
        }
        o << "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
          << "</styleSheet>";
        return o.str();
    }

private:
    std::vector<TStileXlsx> stili_;
};

std::string XmlFoglio(const TFoglioXlsx& f, TStiliXlsx& stili)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      << "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!f.Larghezze().empty()) {
        o << "<cols>";
        for (const auto& [c, w] : f.Larghezze())
            o << "<col min=\"" << c << "\" max=\"" << c << "\" width=\"" << NumeroXlsx(w) << "\" customWidth=\"1\"/>";
        o << "</cols>";
    }
    o << "<sheetData>";
    int rigaAperta = 0;
    for (const auto& [rc, cella] : f.Celle()) {
        const auto [r, c] = rc;
        if (r != rigaAperta) {
            if (rigaAperta)
                o << "</row>";
            o << "<row r=\"" << r << "\">";
            rigaAperta = r;
        }
        o << "<c r=\"" << RiferimentoXlsx(r, c) << "\"";
        if (cella.ConStile)
            if (const int s = stili.Indice(cella.Stile); s)
                o << " s=\"" << s << "\"";
        if (const auto* v = std::get_if<double>(&cella.Valore))
            o << "><v>" << NumeroXlsx(*v) << "</v></c>";
        else if (const auto* t = std::get_if<std::string>(&cella.Valore))
            o << " t=\"inlineStr\"><is><t xml:space=\"preserve\">" << XmlXlsx(*t) << "</t></is></c>";
        else
            o << "/>";
    }
    if (rigaAperta)
        o << "</row>";
    o << "</sheetData>";
    if (!f.Unioni().empty()) {
        o << "<mergeCells count=\"" << f.Unioni().size() << "\">";
        for (const auto& u : f.Unioni())
            o << "<mergeCell ref=\"" << RiferimentoXlsx(u[0], u[1]) << ":" << RiferimentoXlsx(u[2], u[3]) << "\"/>";
        o << "</mergeCells>";
    }
    o << "</worksheet>";
    return o.str();
}

// The parts of the package in the order they are stored.
std::vector<std::pair<std::string, std::string>> PartiXlsx(const std::vector<TFoglioXlsx>& fogli)
{
    TStiliXlsx stili;
    std::vector<std::pair<std::string, std::string>> fogliXml;
    for (std::size_t i = 0; i < fogli.size(); ++i)
        fogliXml.emplace_back("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", XmlFoglio(fogli[i], stili));
    const std::string intestazione = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    std::ostringstream tipi, wb, rel;
    tipi << intestazione << "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         << "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         << "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         << "<Override PartName=\"/xl/workbook.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         << "<Override PartName=\"/xl/styles.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    wb << intestazione
       << "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    rel << intestazione << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        tipi << "<Override PartName=\"/xl/worksheets/sheet" << n
             << ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        wb << "<sheet name=\"" << XmlXlsx(fogli[i].Nome) << "\" sheetId=\"" << n << "\" r:id=\"rId" << n << "\"/>";
        rel << "<Relationship Id=\"rId" << n
            << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
               "Target=\"worksheets/sheet"
            << n << ".xml\"/>";
    }
    tipi << "</Types>";
    wb << "</sheets></workbook>";
    rel << "<Relationship Id=\"rId" << fogli.size() + 1
        << "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
           "Target=\"styles.xml\"/></Relationships>";
    std::vector<std::pair<std::string, std::string>> parti;
    parti.emplace_back("[Content_Types].xml", tipi.str());
    parti.emplace_back("_rels/.rels",
                       intestazione +
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                           "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    parti.emplace_back("xl/workbook.xml", wb.str());
    parti.emplace_back("xl/_rels/workbook.xml.rels", rel.str());
    parti.emplace_back("xl/styles.xml", stili.Xml());
    for (auto& p : fogliXml)
        parti.push_back(std::move(p));
    return parti;
}

[[noreturn]] void ErroreXlsx(const fs::path& file, const std::string& motivo)
{
    throw vantor::EErroreIO("Impossibile scrivere il foglio di calcolo \"" + file.string() + "\": " + motivo + ".");
}

} // namespace

void TCartellaXlsx::Salva(const fs::path& file) const
{
    std::vector<TFoglioXlsx> fogli = fogli_;
    if (fogli.empty())
        fogli.emplace_back("Foglio 1");
    const auto parti = PartiXlsx(fogli);
    const fs::path parziale = file.string() + ".parziale";
    std::error_code ec;
    fs::remove(parziale, ec);
    struct TPulisci {
        const fs::path& p;
        bool attivo = true;
        ~TPulisci()
        {
            std::error_code e;
            if (attivo)
                fs::remove(p, e);
        }
    } pulisci{parziale};
    int err = 0;
    zip_t* z = zip_open(parziale.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const std::string d = zip_error_strerror(&e);
        zip_error_fini(&e);
        ErroreXlsx(file, d);
    }
    for (const auto& [nome, testo] : parti) {
        zip_source_t* src = zip_source_buffer(z, testo.data(), testo.size(), 0);
        if (!src || zip_file_add(z, nome.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            const std::string d = zip_strerror(z);
            if (src)
                zip_source_free(src);
            zip_discard(z);
            ErroreXlsx(file, d);
        }
    }
    if (zip_close(z) != 0) {
        const std::string d = zip_strerror(z);
        zip_discard(z);
        ErroreXlsx(file, d);
    }
    fs::rename(parziale, file, ec);
    if (ec)
        ErroreXlsx(file, ec.message());
    pulisci.attivo = false;
}

} // namespace app
