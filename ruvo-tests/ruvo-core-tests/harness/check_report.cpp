// Compares the per-case results of a scenario run (Boost.Test's XML report) with the expected
// results of a table, and names every case that differs or is missing from either side. The table
// lists the cases in run order: a case the report shows elsewhere in that order is a difference.
//
//   scenario-check REPORT TABLE [--suite SUITE[/CASE]] [--flip SUITE CASE RESULT]... [--all RESULT]
//
// --suite   only the cases of SUITE, or its case CASE, are compared (a run filtered to them);
// --flip    the expected result of one case is RESULT instead of the table's, which it must change
//           (given again, for another case: one run that changes several cases);
// --all     every case the run reports must have RESULT (the table is not read for results), and
//           the run reports at least one case.
// Exit code: 0 when everything matches, 1 when a case differs, 2 when the inputs are unusable.
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

namespace pt = boost::property_tree;

namespace {

struct Case_key {
    std::string suite;
    std::string name;
    bool operator<(const Case_key& other) const {
        return suite != other.suite ? suite < other.suite : name < other.name;
    }
};

std::string text(const Case_key& key) {
    return key.suite + "/" + key.name;
}

struct Expected {
    std::string result;
    std::string reason;
};

const std::set<std::string>& results() {
    static const std::set<std::string> names{"passed", "failed", "aborted", "skipped"};
    return names;
}

void check_result_name(const std::string& result, const std::string& where) {
    if (results().count(result) == 0) throw std::runtime_error(where + ": unknown result \"" + result + "\"");
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Rows "suite<TAB>case<TAB>result[<TAB>reason]"; blank lines and lines starting with '#' are not rows.
std::map<Case_key, Expected> read_table(const std::string& path, std::vector<Case_key>& order) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::map<Case_key, Expected> table;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(number);
        const std::vector<std::string> fields = split_tabs(line);
        if (fields.size() < 3 || fields.size() > 4 || fields[0].empty() || fields[1].empty())
            throw std::runtime_error(where + ": a row is suite, case, result and an optional reason, tab-separated");
        check_result_name(fields[2], where);
        const Case_key key{fields[0], fields[1]};
        if (!table.emplace(key, Expected{fields[2], fields.size() == 4 ? fields[3] : ""}).second)
            throw std::runtime_error(where + ": " + text(key) + " is given twice");
        order.push_back(key);
    }
    return table;
}

// The report lists suites and cases in the order they ran.
void collect_cases(const pt::ptree& suite, const std::string& suite_name, std::map<Case_key, std::string>& cases,
                   std::vector<Case_key>& order) {
    for (const auto& [tag, node] : suite) {
        if (tag == "TestSuite") {
            collect_cases(node, node.get<std::string>("<xmlattr>.name"), cases, order);
        } else if (tag == "TestCase") {
            const Case_key key{suite_name, node.get<std::string>("<xmlattr>.name")};
            cases[key] = node.get<std::string>("<xmlattr>.result");
            order.push_back(key);
        }
    }
}

std::map<Case_key, std::string> read_report(const std::string& path, std::vector<Case_key>& order) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    pt::ptree tree;
    try {
        pt::read_xml(file, tree);
    } catch (const pt::xml_parser_error& e) {
        throw std::runtime_error(path + " is not an XML report (" + e.message() + ")");
    }
    const auto root = tree.get_child_optional("TestResult");
    if (!root) throw std::runtime_error(path + " holds no TestResult");
    std::map<Case_key, std::string> cases;
    collect_cases(*root, "", cases, order);
    return cases;
}

struct Options {
    std::string report;
    std::string table;
    std::optional<std::string> suite;
    std::vector<std::pair<Case_key, std::string>> flips;
    std::optional<std::string> all;
};

Options parse(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto need = [&](std::size_t n) {
            if (i + n >= args.size()) throw std::runtime_error(args[i] + " needs " + std::to_string(n) + " values");
        };
        if (args[i] == "--suite") {
            need(1);
            options.suite = args[++i];
        } else if (args[i] == "--flip") {
            need(3);
            const Case_key key{args[i + 1], args[i + 2]};
            for (const auto& flip : options.flips)
                if (!(flip.first < key) && !(key < flip.first))
                    throw std::runtime_error("--flip " + text(key) + " is given twice");
            options.flips.emplace_back(key, args[i + 3]);
            check_result_name(args[i + 3], "--flip");
            i += 3;
        } else if (args[i] == "--all") {
            need(1);
            options.all = args[++i];
            check_result_name(*options.all, "--all");
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2)
        throw std::runtime_error(
            "usage: scenario-check REPORT TABLE [--suite SUITE[/CASE]] [--flip SUITE CASE RESULT]... [--all RESULT]");
    options.report = positional[0];
    options.table = positional[1];
    return options;
}

// The cases both the report and the table name, in the report's order against the table's: the
// first case the report shows out of the table's order, if any.
std::optional<Case_key> first_out_of_order(const std::vector<Case_key>& report_order,
                                           const std::vector<Case_key>& table_order,
                                           const std::map<Case_key, std::string>& actual) {
    const std::set<Case_key> listed_keys(table_order.begin(), table_order.end());
    std::vector<Case_key> ran, listed;
    for (const auto& key : report_order)
        if (actual.count(key) && listed_keys.count(key)) ran.push_back(key);
    for (const auto& key : table_order)
        if (actual.count(key)) listed.push_back(key);
    for (std::size_t i = 0; i < ran.size() && i < listed.size(); ++i)
        if (ran[i] < listed[i] || listed[i] < ran[i]) return ran[i];
    return std::nullopt;
}

int run(const Options& options) {
    std::vector<Case_key> report_order, table_order;
    std::map<Case_key, std::string> actual = read_report(options.report, report_order);
    std::map<Case_key, Expected> expected = read_table(options.table, table_order);

    auto outside = [&](const Case_key& key) {
        return options.suite && key.suite != *options.suite && text(key) != *options.suite;
    };
    for (auto it = actual.begin(); it != actual.end();) it = outside(it->first) ? actual.erase(it) : std::next(it);
    for (auto it = expected.begin(); it != expected.end();)
        it = outside(it->first) ? expected.erase(it) : std::next(it);

    for (const auto& [key, result] : options.flips) {
        auto row = expected.find(key);
        if (row == expected.end()) throw std::runtime_error(text(key) + " is not in " + options.table);
        if (row->second.result == result)
            throw std::runtime_error("the fault is expected to leave " + text(key) + " " + result + ", as without it");
        row->second = Expected{result, "the armed fault"};
    }
    int differences = 0;
    if (options.all) {
        for (auto& [key, row] : expected) row = Expected{*options.all, "every case of this run"};
        for (const auto& [key, result] : actual)
            expected.emplace(key, Expected{*options.all, "every case of this run"});
        if (actual.empty()) {
            std::cout << "no case reported\n";
            ++differences;
        }
    }

    for (const auto& [key, row] : expected) {
        auto found = actual.find(key);
        if (found == actual.end()) {
            std::cout << text(key) << ": expected " << row.result << ", not in the report\n";
            ++differences;
        } else if (found->second != row.result) {
            std::cout << text(key) << ": expected " << row.result << (row.reason.empty() ? "" : " (" + row.reason + ")")
                      << ", got " << found->second << "\n";
            ++differences;
        }
    }
    for (const auto& [key, result] : actual) {
        if (expected.count(key) == 0) {
            std::cout << text(key) << ": " << result << ", not in the expected table\n";
            ++differences;
        }
    }
    if (const auto misplaced = first_out_of_order(report_order, table_order, actual)) {
        std::cout << text(*misplaced) << ": ran out of the table's order\n";
        ++differences;
    }
    std::cout << expected.size() << " cases expected, " << actual.size() << " reported, " << differences
              << (differences == 1 ? " difference" : " differences") << std::endl;
    return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::cout << "scenario-check: " << e.what() << std::endl;
        return 2;
    }
}
