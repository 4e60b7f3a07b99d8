UPDATE _catalog_fields SET width = 4294967296 WHERE name = 'kindname';
