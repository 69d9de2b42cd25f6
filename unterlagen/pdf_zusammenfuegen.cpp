// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/pdf_zusammenfuegen.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QPDFXRefEntry.hh>

#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

namespace vemdo {

namespace {

constexpr std::size_t kennung_laenge = 6;  // the upper-case letters before the '+' of a subset's name
constexpr int buchstaben = 26;
constexpr int teil_stellen = 3, schrift_stellen = 2;  // of the renewed tag, after its first letter

// The writer's output straight into the result, without a second copy.
class InsFeld final : public Pipeline {
public:
    explicit InsFeld(QByteArray& ziel) : Pipeline("pdf", nullptr), ziel_(ziel) {}
    void write(unsigned char const* daten, size_t laenge) override {
        ziel_.append(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge));
    }
    void finish() override {}

private:
    QByteArray& ziel_;
};

bool hat_kennung(const std::string& name) {
    // "/ABCDEF+Familie", with the name's slash
    if (name.size() <= kennung_laenge + 2 || name[kennung_laenge + 1] != '+') return false;
    for (std::size_t i = 1; i <= kennung_laenge; ++i)
        if (!std::isupper(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

void buchstaben_setzen(std::string& k, std::size_t von, int stellen, int zahl) {
    for (int i = stellen - 1; i >= 0; --i, zahl /= buchstaben) k[von + static_cast<std::size_t>(i)] = static_cast<char>('A' + zahl % buchstaben);
}

// The same tag in two parts names two different subsets: each part's tags are renewed with the
// part's number in them, so that no two parts share one.
class Kennungen {
public:
    explicit Kennungen(int teil) : teil_(teil) {
        if (teil >= grenze(teil_stellen)) throw std::length_error("zu viele Teile");
    }
    void erneuern(QPDFObjectHandle dict, const char* schluessel) {
        QPDFObjectHandle name = dict.getKey(schluessel);
        if (!name.isName() || !hat_kennung(name.getName())) return;
        const std::string alt = name.getName();
        auto [it, neu] = vergeben_.try_emplace(alt.substr(1, kennung_laenge), std::string());
        if (neu) it->second = naechste();
        dict.replaceKey(schluessel, QPDFObjectHandle::newName("/" + it->second + alt.substr(kennung_laenge + 1)));
    }

private:
    int teil_;
    std::map<std::string, std::string> vergeben_;
    static int grenze(int stellen) {
        int n = 1;
        for (int i = 0; i < stellen; ++i) n *= buchstaben;
        return n;
    }
    std::string naechste() {
        const int n = static_cast<int>(vergeben_.size()) - 1;
        if (n >= grenze(schrift_stellen)) throw std::length_error("zu viele Schriften in einem Teil");
        std::string k(kennung_laenge, 'V');
        buchstaben_setzen(k, 1, teil_stellen, teil_);
        buchstaben_setzen(k, 1 + teil_stellen, schrift_stellen, n);
        return k;
    }
};

// The fonts the pages name, each once: the tags of their names and of their descendants' and
// descriptors' names renewed.
void kennungen_erneuern(std::vector<QPDFPageObjectHelper>& seiten, int teil) {
    Kennungen kennungen(teil);
    std::set<QPDFObjGen> gesehen;
    const auto schrift = [&](QPDFObjectHandle f, auto& selbst) -> void {
        if (!f.isDictionary() || (f.isIndirect() && !gesehen.insert(f.getObjGen()).second)) return;
        kennungen.erneuern(f, "/BaseFont");
        QPDFObjectHandle d = f.getKey("/FontDescriptor");
        if (d.isDictionary()) kennungen.erneuern(d, "/FontName");
        QPDFObjectHandle nachfahren = f.getKey("/DescendantFonts");
        if (nachfahren.isArray())
            for (QPDFObjectHandle n : nachfahren.aitems()) selbst(n, selbst);
    };
    for (QPDFPageObjectHelper& s : seiten) {
        QPDFObjectHandle fonts = s.getAttribute("/Resources", false).getKey("/Font");
        if (fonts.isDictionary())
            for (auto& [name, f] : fonts.ditems()) schrift(f, schrift);
    }
}

// An object the table places beyond the end: the part was cut short, even where the pages never use it.
bool ausserhalb(QPDF& teil, std::size_t groesse) {
    for (const auto& [nummer, eintrag] : teil.getXRefTable())
        if (eintrag.getType() == 1 && static_cast<std::size_t>(eintrag.getOffset()) >= groesse) return true;
    return false;
}

std::string teil_text(std::size_t k) { return "Teil " + std::to_string(k + 1); }

// One part read, checked and its tags renewed; each part on a thread of its own.
struct Teil {
    std::unique_ptr<QPDF> pdf;
    std::vector<QPDFPageObjectHelper> seiten;
    std::string fehler;

    void lesen(const QByteArray& daten, std::size_t k) {
        try {
            pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            pdf->setAttemptRecovery(false);
            pdf->processMemoryFile(teil_text(k).c_str(), daten.constData(), static_cast<size_t>(daten.size()));
            if (ausserhalb(*pdf, static_cast<std::size_t>(daten.size()))) {
                fehler = teil_text(k) + " verweist hinter sein Ende.";
                return;
            }
            seiten = QPDFPageDocumentHelper(*pdf).getAllPages();
            if (seiten.empty()) {
                fehler = teil_text(k) + " hat keine Seiten.";
                return;
            }
            kennungen_erneuern(seiten, static_cast<int>(k));
        } catch (const std::exception& e) {
            fehler = teil_text(k) + " lässt sich nicht lesen: " + e.what();
        }
    }
};

Zusammengefuegt abgelehnt(const std::string& grund) { return {QByteArray(), grund}; }

Zusammengefuegt fuegen(const std::vector<QByteArray>& teile) {
    if (teile.empty()) return abgelehnt("Keine Teile zum Zusammenfügen.");
    // Each part lives until the file is written: its streams are copied only then.
    std::vector<Teil> gelesen(teile.size());
    {
        std::vector<std::jthread> leser;
        for (std::size_t k = 1; k < teile.size(); ++k) leser.emplace_back([&, k] { gelesen[k].lesen(teile[k], k); });
        gelesen[0].lesen(teile[0], 0);
    }
    std::size_t seiten = 0, umfang = 0;
    for (std::size_t k = 0; k < gelesen.size(); ++k) {
        if (!gelesen[k].fehler.empty()) return abgelehnt(gelesen[k].fehler);
        seiten += gelesen[k].seiten.size();
        umfang += static_cast<std::size_t>(teile[k].size());
    }
    // The first part's catalog, page tree and information stand for the whole.
    QPDF& ganz = *gelesen.front().pdf;
    QPDFPageDocumentHelper baum(ganz);
    for (std::size_t k = 1; k < gelesen.size(); ++k)
        for (QPDFPageObjectHelper& s : gelesen[k].seiten) baum.addPage(s, false);
    if (baum.getAllPages().size() != seiten) return abgelehnt("Die Seiten der Teile kamen nicht vollständig an.");
    Zusammengefuegt z;
    z.daten.reserve(static_cast<qsizetype>(umfang + umfang / 16));
    InsFeld feld(z.daten);
    QPDFWriter w(ganz);
    w.setOutputPipeline(&feld);
    // The parts' streams are compressed already: copied as they are.
    w.setDecodeLevel(qpdf_dl_none);
    w.setCompressStreams(false);
    w.write();
    // Damage that qpdf read past shows as warnings: the part that caused it speaks first, the
    // first part (which received the copies) last.
    for (std::size_t i = 1; i <= gelesen.size(); ++i) {
        QPDF& teil = *gelesen[i % gelesen.size()].pdf;
        if (teil.anyWarnings()) return abgelehnt("Ein Teil ist beschädigt: " + std::string(teil.getWarnings().front().what()));
    }
    return z;
}

}  // namespace

Zusammengefuegt pdf_zusammenfuegen(const std::vector<QByteArray>& teile) {
    try {
        return fuegen(teile);
    } catch (const std::exception& e) {
        return abgelehnt(std::string("Die Teile lassen sich nicht zusammenfügen: ") + e.what());
    }
}

}  // namespace vemdo
