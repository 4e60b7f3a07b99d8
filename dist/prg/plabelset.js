// The barcode site script: the barcode form runs it with its working table selected,
// one row per asset with the copies in nusey and the custodian, department and company
// names added. lcPrntype (settings string 3, position 1) chooses the service:
//   "0" CSV, "1" TXT: the exported fields at their widths into a file the user names
//   (CSV with a header line); "2" SATO-CX400, "3" LABEL VIEW: that CSV for the label
//   designer's own layout; "4" Argox OS-214, "5" Godex EZ1100, "6" TSC TTP-245: each row
//   printed nusey times (asset number as Code 128, name, custodian name) on the printer
//   cBarcode_Printer_name.
// Positions 3 to 44 of string 3 hold, per label field, two width characters and an
// export flag; a width of 0 takes the field's own width, and when no field is ticked
// the asset number, name and specification are exported.

var labelFields = [
    ['astno', '資產編號'], ['astname', '資產名稱'], ['astspec', '規格'], ['kindno', '資產類別'],
    ['mstyle', '廠牌'], ['macno', '機號'], ['mactype', '機型'], ['keeperno', '保管人代號'],
    ['keepname', '保管人名稱'], ['deptno', '部門代號'], ['deptname', '部門名稱'], ['titleno', '公司代號'],
    ['titlename', '公司名稱'], ['getdate', '取得日期']];

function fieldNumber(name) {
    for (var f = 1; f <= cursor.fieldCount(); f++)
        if (cursor.fieldName(f) === name) return f;
    return 0;
}

function exportedFields() {
    var chosen = [];
    for (var n = 0; n < labelFields.length; n++) {
        var width = val(getnmark('3', 3 + 3 * n, 2));
        var ticked = getnmark('3', 5 + 3 * n, 1) === '1';
        if (!ticked) continue;
        var field = labelFields[n][0];
        if (width <= 0) width = cursor.fieldType(fieldNumber(field)) === 'D' ? 10 : cursor.fieldWidth(fieldNumber(field));
        chosen.push({ name: field, caption: labelFields[n][1], width: width });
    }
    if (chosen.length === 0)
        for (var k = 0; k < 3; k++)
            chosen.push({ name: labelFields[k][0], caption: labelFields[k][1],
                          width: cursor.fieldWidth(fieldNumber(labelFields[k][0])) });
    return chosen;
}

function shown(field) {
    var value = cursor.value(field.name);
    if (cursor.fieldType(fieldNumber(field.name)) === 'D') return dtoc(value);
    return alltrim(String(value));
}

function csvCell(text) {
    return '"' + text.replace(/"/g, '""') + '"';
}

function writeRows(csv) {
    var fields = exportedFields();
    var lines = [];
    if (csv) {
        var header = [];
        for (var h = 0; h < fields.length; h++) header.push(csvCell(fields[h].caption));
        header.push(csvCell('列印次數'));
        lines.push(header.join(','));
    }
    cursor.select(cTaliasD);
    for (cursor.goTop(); !cursor.eof(); cursor.skip(1)) {
        var cells = [];
        for (var c = 0; c < fields.length; c++) {
            var text = substr(shown(fields[c]), 1, fields[c].width);
            cells.push(csv ? csvCell(alltrim(text)) : padr(text, fields[c].width));
        }
        var copies = String(cursor.value('nusey'));
        cells.push(csv ? copies : padl(copies, 6));
        lines.push(cells.join(csv ? ',' : ''));
    }
    var filter = csv ? 'CSV (*.csv)' : 'Text (*.txt)';
    if (host.saveText(csv ? '條碼資料匯出(CSV)' : '條碼資料匯出(TXT)', filter, lines.join('\r\n') + '\r\n'))
        host.message('S條碼資料已匯出:' + host.lastFile());
}

function printArgox() {
    if (A_CreatePrn(0, cBarcode_Printer_name) !== 0) return;
    cursor.select(cTaliasD);
    for (cursor.goTop(); !cursor.eof(); cursor.skip(1)) {
        var copies = cursor.value('nusey');
        if (copies < 1) continue;
        A_Prn_Barcode(20, 120, 1, 'E', 2, 6, 20, 'B', 1, alltrim(cursor.value('astno')));
        A_Prn_Text_TrueType(20, 60, 30, 'Arial', 1, 400, 0, 0, 0, 'AA', alltrim(cursor.value('astname')), 1);
        A_Prn_Text_TrueType(20, 20, 30, 'Arial', 1, 400, 0, 0, 0, 'AB', alltrim(cursor.value('keepname')), 1);
        A_Print_Out(1, 1, copies, 1);
    }
    A_ClosePrn();
}

function printGodex() {
    openport(cBarcode_Printer_name);
    cursor.select(cTaliasD);
    for (cursor.goTop(); !cursor.eof(); cursor.skip(1)) {
        var copies = cursor.value('nusey');
        if (copies < 1) continue;
        beginjob(38, 3, 10, 2, 0, copies);
        sendcommand('BQ,20,20,2,5,60,0,1,' + alltrim(cursor.value('astno')));
        ecTextOut(20, 110, 30, 'Arial', alltrim(cursor.value('astname')));
        ecTextOut(20, 150, 30, 'Arial', alltrim(cursor.value('keepname')));
        endjob();
    }
    closeport();
}

function printTsc() {
    openport(cBarcode_Printer_name);
    setup('100', '38', '4', '10', '0', '3', '0');
    cursor.select(cTaliasD);
    for (cursor.goTop(); !cursor.eof(); cursor.skip(1)) {
        var copies = cursor.value('nusey');
        if (copies < 1) continue;
        clearbuffer();
        barcode('20', '20', '128', '60', '1', '0', '2', '2', alltrim(cursor.value('astno')));
        windowsfont(20, 110, 30, 0, 0, 0, 'Arial', alltrim(cursor.value('astname')));
        windowsfont(20, 150, 30, 0, 0, 0, 'Arial', alltrim(cursor.value('keepname')));
        printlabel('1', String(copies));
    }
    closeport();
}

// The printer functions exist only where the program binds the printer's library.
function bound(kind, library) {
    if (kind === 'function') return true;
    host.message('W標籤印表機程式庫' + library + '無法使用,請改用 CSV 或 TXT 輸出');
    return false;
}

if (lcPrntype === '0' || lcPrntype === '2' || lcPrntype === '3') writeRows(true);
else if (lcPrntype === '1') writeRows(false);
else if (lcPrntype === '4') { if (bound(typeof A_CreatePrn, 'WINPPLA')) printArgox(); }
else if (lcPrntype === '5') { if (bound(typeof beginjob, 'ezweb')) printGodex(); }
else if (lcPrntype === '6') { if (bound(typeof printlabel, 'tsclib')) printTsc(); }
else host.message('W未設定條碼服務程式,請按「參數調整」設定');
